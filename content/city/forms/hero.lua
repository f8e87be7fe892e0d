-- The hero: his graph, his powers and his camera.
local blasts = require "city.blasts"
local cameras = require "city.forms.cameras"
local clip = require "art.animation.clip"
local clips = require "art.people.clips"
local effects = require "art.effects"
local form = require "city.forms.form"
local gear = require "city.art.hero_gear"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local livery = require "art.mechs.livery"
local moves = require "city.art.hero_clips"
local parts = require "traversal.parts"
local people = require "art.people"
local shots = require "city.shots"
local sounds = require "art.sounds"
local states = require "traversal.states"
local town = require "city.town"

local hero = {}

local RUN_SPEED, FLIGHT_SPEED, JUMP_HEIGHT = 7.5, 18, 2.2
local FLIGHT_DRAG = 2 -- His body's drag in the air, which holds full stick to the flight speed.
local FLIGHT_TURN = 4 -- How readily he turns in the air to where the camera looks.
-- Metres below the cruising height from which he counts as cruising, for the rise to it slows as it nears it.
local CRUISING_MARGIN = 1
local STRIKE_EVENTS = { { 0.12, "disch" } }
local POWER_CLIPS = { [0] = "slam", "whirlwind", "thunder", "laser", "meteor", [6] = "roll", [7] = "web" }

local function stepping(name, length, band)
  return clips.variant(name, { events = { { 0, "PlayFootStep", band }, { length / 2, "PlayFootStep", band } } })
end

local function locomotion()
  return {
    -- While the behaviour manager flies him it feeds the stick, H and V, and Grounded.
    parameters = {
      Speed = 0, VerticalVelocity = 0, IsGrounded = true, Fly = false, myJump = false, H = 0, V = 0, Grounded = true,
    },
    {
      "Grounded", blend = "Speed",
      { 0, clips.idle }, { 0.19, clips.walk }, { 0.6, stepping("run", 0.66, 1) }, { 1, stepping("sprint", 0.54, 2) },
    },
    { "Jump", clips.jump },
    { "Fall", clips.fall },
    { "Flying", blend = "V", { 0, clips.hover }, { 1, clips.fly } },
    { "Hit_0", clips.hit, next = "Grounded", exit = 0.6 },
    transitions = {
      { "Grounded", "Jump", "not IsGrounded and VerticalVelocity > 1", fade = 0.05 },
      { { "Grounded", "Jump" }, "Fall", "not IsGrounded and VerticalVelocity < -3", fade = 0.2 },
      { { "Jump", "Fall" }, "Grounded", "IsGrounded", fade = 0.1 },
      { { "Grounded", "Fall" }, "Flying", "Fly" },
      { "Flying", "Fall", "not Fly", fade = 0.25 },
    },
    layers = { { layer = "GunArm", weight = 1, mask = { "RightUpperArm" }, { "GunDown" }, { "GunUp", moves.gun_up } } },
  }
end

local function powers()
  local piece = { parameters = {} }
  for id, name in pairs(POWER_CLIPS) do
    piece.parameters["SuperPower_" .. id] = false
    table.insert(piece, { "SuperPower_" .. id, moves[name], next = "Grounded" })
  end
  return piece
end

local thunder_shot = clip.new {
  name = "ThunderShot",
  { 0, { Boom = { 0, 150, 0 }, ["Boom:offset"] = { 0, 0, 0 } } },
  { 1.1, { Boom = { -12, 110, 0 }, ["Boom:offset"] = { 0, 5.5, 0 } }, "out" },
  { 2.1, { Boom = { 0, 50, 0 }, ["Boom:offset"] = { 0, 6, 0 } } },
  { 2.55, { Boom = { 18, 15, 0 }, ["Boom:offset"] = { 0, 0.8, -2.5 } } },
  { 3, { Boom = { 14, 0, 0 }, ["Boom:offset"] = { 0, 0.6, -1.5 } } },
}

local JOLT = 0.06 -- Metres by which the view of the thunder shot trembles.
local FRAMES_PER_JOLT = 2

--- The shot of the thunder power, which trembles as the bolts strike where the device has the memory for it.
local function thunder_camera()
  return object {
    name = "ThunderCamera", shown = false, anim.ClipPlayer { clips = { thunder_shot } },
    -- The powers stand aside while the shot plays, as the thunder takes him up in it.
    OffOnObjects { objects = { ref "PowerButtons" } },
    my_Camera_Shake { ShakeR = ref "Jolt", timer = FRAMES_PER_JOLT },
    object {
      name = "Boom", position = { 0, 1.3, 0 },
      cameras.lens { position = { 0, 0, -5 }, cameras.clearance(ref "Boom", 0) },
      -- Drawn over the lens every other moment, a little aside of it.
      object {
        name = "Jolt", shown = false, position = { JOLT, JOLT, -5 },
        render.Camera { fieldOfView = 60, depth = 1, mask = { except = { "Minimap", "Preview" } } },
      },
    },
  }
end

local POWER_BLASTS = { blasts.slam, blasts.whirlwind, blasts.thunder, false, blasts.meteor } -- By power, from 0.
local RAGE_ART = 2 -- The thunder, which his rage art flies up into with his wings spread.
local FLIGHT_TILT = 12 -- Degrees forward that he leans as he flies in it.

local LOOK_DEGREES_PER_PIXEL = 0.3 -- How far his camera turns for each pixel of a look-drag.
local FRAMING = {
  g_min_X = -360, g_max_X = 360, g_Distance = 5.2, g_Smooth = 6, g_Height = 1.5,
  b_min_X = -360, b_max_X = 360, b_Distance = 6, b_Smooth = 8, b_Height = 1.7,
  min_FOV = 60, max_FOV = 78,
}

local function handler(enemies, jets)
  return myPowerHandler(lists.with(FRAMING, {
    Pkg_Sdy = ref "Spidy", Cam_Sdy = ref "HeroCamera", Shedow = ref "HeroMarker", Main_Cam = ref "HeroCameraLens",
    Fly_Cam = ref "ThunderCamera",
    Ui_Sdy = ref "PowerButtons", Ui_Move_Sdy = ref "HeroControls/Stick", Fast_Effect = ref "SpeedLines",
    TryFly = true, Fly_Road = ref "FlightButtons", Fly_Partical = jets, Wings_Allow = true, Wings = ref "Chest/Wings",
    Fly_In_Speed = FLIGHT_SPEED, Fly_Out_Speed = RUN_SPEED, iUp = ref "FlightButtons/Up/Icon",
    iDown = ref "FlightButtons/Down/Icon",
    Up_Speed = 10, Down_Speed = 12, Set_Up_Value = town.CRUISING_HEIGHT - CRUISING_MARGIN, Set_min_Y_Value = 4,
    J_tme = 0.5, J_OrgH = JUMP_HEIGHT, J_Chg = 4,

    IgnoreLayer = { "Enemy", "Building" }, DammAge = 200, EffectRadius = 8,
    PowerParticles = POWER_BLASTS,
    thunderBoltHit = blasts.thunder_call, flyPuch = blasts.thunder_strike, JumpBlast = blasts.landing,
    mixamo = ref "Figure", Rollor_Idel = ref "Ball", auDio = ref "RollingSound",
    laserBeamStart = blasts.beam_start, laserBeamLoop = blasts.beam, laserBeamEnd = blasts.beam_end,
    laserBeamStartPoint = ref "Palms",

    RaycASt = true, Aim = ref "Reticle", rc_DisT = 45, Ray_Pos_Rot = ref "Palms", Emy_Layer = { "Enemy" },
    BuLL = shots.hero_bolt, BuLLet_Loop = 0.13, B_Point_Pos_Rot = ref "GunPoint",
    HolD = 0.2, WebObj = shots.web, Web_Point_P_R = ref "Palms", allow_WD = true,
    Emy_fnd = true, Emy_max_Dst = 30 ^ 2, All_Enemy = enemies,

    -- Without `gBuil` a pull keeps to the point thrown at; the moving camera's aim would lead it up past the roof.
    Lr_Rope = ref "RopeLine", startpoint = ref "RightGrip", OriginPos = ref "SkyAnchor", forSkyRayOrigin = ref "Palms",
    rayEmitPoint = ref "Palms", BuilWall = parts.walls, swingLayer = parts.walls,
    UI_Rope = { ref "Powers", ref "Grab" }, UI_Other = { ref "Ropes" }, SkyPower = blasts.release,
  }))
end

local marker_shape = shapes.group {
  shapes.disc { radius = 1.1, color = palette.faded(palette.black, 0.35) },
  shapes.slab {
    outline = { { 0, 1.7 }, { 0.45, 1.05 }, { -0.45, 1.05 } }, height = 0.02,
    color = palette.faded(palette.yellow, 0.8),
  },
}

--- The mark on the street under the hero, which shows where he is and which way he faces when he is in the air.
local function ground_marker()
  return object {
    name = "HeroMarker", shown = false, Spidy_Shedow { Spidy = ref "Spidy", Shedow = ref "HeroMarker" },
    myRot { Rot = ref "Spidy" },
    model.part {
      name = "Mark", mesh = marker_shape, material = model.glass, shadow = false, position = { 0, 0.16, 0 },
    },
  }
end

--- The hero "Spidy". `enemies` are those that he can grab.
local function figure_of(enemies)
  local jets = { gear.boot_jet(), gear.boot_jet() }
  local figure = people.figure(livery.HERO_LOOK, {
    attach = { Chest = gear.wings(), RightLowerArm = gear.wrist_gun(), LeftFoot = jets[1], RightFoot = jets[2] },
  })
  local ball = gear.ball()
  local looks = form.transforming({ figure, ball }, 1.1, nil, true)
  looks.name = "HeroLooks"
  return object {
    name = "Spidy", tag = "Player", layer = "Player",
    parts.body(),
    kits.Character { runSpeed = RUN_SPEED, jumpHeight = JUMP_HEIGHT, groundLayer = parts.ground },
    kits.CharacterInput { camera = ref "HeroCamera" },
    anim.Animator {
      graph = states.graph("Hero", locomotion(), powers(), states.city_climbing(), states.swinging(STRIKE_EVENTS)),
    },
    parts.climber(vFreeClimb, { draggableTags = { "Buildings" } }),
    handler(enemies, jets),
    -- On foot the character kit moves him, and the manager only tells his power jumps whether he stands on the ground.
    -- In the air his power handler switches the manager on, and his flight behaviour moves him.
    BasicBehaviournew { enabled = false, playerCamera = ref "HeroCamera" },
    MoveBehaviournew {
      enabled = false, JumpBlast = blasts.landing, IgnoreLayer = { "Enemy" }, EffectRadius = 8,
      PowerParticles = POWER_BLASTS, thunderBoltHit = blasts.thunder_call, flyHit = blasts.thunder_strike,
    },
    FlyBehaviournew {
      enabled = false, flightDrag = FLIGHT_DRAG, InitialHeight = town.CRUISING_HEIGHT,
      VerticalSpeed = FLIGHT_SPEED * FLIGHT_DRAG, HorizantalSpeed = FLIGHT_SPEED * FLIGHT_DRAG,
      TurnSmoothness = FLIGHT_TURN, JetParticles = { jets[1][1], jets[2][1] },
    },
    RagePowers {
      rageID = RAGE_ART, Fly = true, Wing = true, Fly_Cam = ref "ThunderCamera", MoveBehaviournew = ref "Spidy",
      gameManager = ref "Controller",
    },
    Wing_Controller {
      Wings = ref "Chest/Wings", Spidy = ref "HeroLooks", Temp_0 = ref "StandingPose", Temp_30 = ref "FlyingPose",
    },
    z_Spdy_Chg { SMR_Muti = livery.painted(looks), mat = livery.skins },
    playerTrigger { bossText = ref "BossNear" },
    form.player("Spidy", {}, {
      spidy = true, HitEffect = true, animator = ref "Spidy", doFootStepsSound = true,
      footStepSound = sounds.footstep_1,
    }),
    looks, form.sights { 0, 1.3, 16 }, thunder_camera(),
    form.point("Palms", { 0, 1.3, 0.6 }), form.point("GunPoint", { 0.22, 1.42, 0.8 }),
    form.point("SkyAnchor", { 0, 22, 12 }), form.point("StandingPose"),
    form.point("FlyingPose", nil, { FLIGHT_TILT, 0, 0 }),
    object { name = "RopeLine", shown = false, parts.line(), audio.Source { clip = sounds.rope_throw } },
    object { name = "RollingSound", shown = false, audio.Source { clip = sounds.rolling, loop = true } },
  }
end

--- The hero and the mark under him.
function hero.object(enemies) return { ground_marker(), figure_of(enemies) } end

--- The view over his shoulder. A pixel of a look-drag turns it by the same angle however fast the drag is, since one
--- frame's drag stays within the unit that the camera takes from its look axes at a time.
function hero.camera()
  local lines = effects.speed { name = "SpeedLines", shown = false, position = { 0, 0, 6 } }
  return cameras.shoulder("HeroCamera", "Spidy", {
    pivotOffset = { 0, FRAMING.g_Height, 0 }, camOffset = { 0, 0, -FRAMING.g_Distance }, angleV = -8,
    horizontalAimingSpeed = LOOK_DEGREES_PER_PIXEL / cameras.LOOK_SENSITIVITY,
    verticalAimingSpeed = LOOK_DEGREES_PER_PIXEL / cameras.LOOK_SENSITIVITY,
  }, lines)
end

return hero
