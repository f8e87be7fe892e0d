-- The hero, and the camera rig that follows him.
local clip = require "art.animation.clip"
local driving = require "openworld.vehicles"
local effects = require "art.effects"
local flashes = require "openworld.flashes"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local loot = require "openworld.loot"
local model = require "art.model"
local moves = require "openworld.hero.moves"
local people = require "art.people"
local places = require "openworld.places"
local powers = require "openworld.hero.powers"
local shapes = require "art.shapes"
local skins = require "openworld.hero.skins"
local sounds = require "art.sounds"
local story = require "openworld.story"
local traversal = require "traversal.open_world"
local views = require "openworld.views"
local weapons = require "openworld.people.weapons"

local body = {}

local MODEL_SCALE = 1.26 -- which boarding a vehicle takes for granted
local LANDING_SHOT_SECONDS = 1.9
-- High and over his shoulder, so that he does not hide what he aims at.
local LENS = { position = { 0.9, 1.2, -4.8 }, rotation = { 5, 0, 0 } }
local FAR_CLIP = 400
-- Buildings are drawn nearly as far as the view goes, and cars and people, which are small, much less far.
local CULLING = { _Buil_1 = 8, _B1_Dist = 360, _Buil_2 = 13, _B2_Dist = 190, _Prop = 10, _P_Dist = 120 }

local footprint = flashes.new {
  name = "Footprint", seconds = 1.5, flashes.sound(sounds.footstep_1, { volume = 0.3 }),
  model.part {
    name = "Sole", material = model.glass, shadow = false, position = { 0, 0.025, 0 },
    mesh = shapes.disc { radius = 0.07, sides = 6, scale = { 1, 1, 2.2 }, color = "#1E223048" },
  },
}

local REACTIONS = {
  Dollor_Tag = "dollor", Dollor_Add = loot.MONEY_VALUE, Coins_Tag = "coin", Coins_Add = loot.COIN_VALUE,
  Health_Tag = "Health", Health_Add = 0.25, _HB_Tag = weapons.BLOW_TAG, _HB_Emy_Tag = weapons.BULLET_TAG,
  _HB_Allow = true, _HB_Allow_Total = 8, _HB_Allow_Number = { true, true, true, true },
  _Effect = flashes.hit, _Blood = ref "Blood", _B_Allow = true,
  FootStep = footprint, LeftFootP = ref "LeftStep", RightFootP = ref "RightStep", _Dnc_Firework = ref "Fireworks",
}

local SKY_FALL = {
  _JS_Air = ref "AirControls", _JS_CF2 = ref "GroundControls", Main_Camera_A = ref "AirCamera",
  _Target = ref "Buffeting", MC_A_Light = ref "AirLight", MC_G_Light = ref "GroundLight",
  m_AirJump_Sprint = ref "Slipstream", MC_G = ref "LensRest",
}

local function figure()
  local attached = powers.attachments()
  attached.Chest = { attached.Chest, story.carried_baby() }
  return object {
    name = "Model", scale = MODEL_SCALE,
    people.figure(skins.LOOK, { name = "Suit", scale = 1 / MODEL_SCALE, attach = attached }),
  }
end

local function slipstream()
  local shake = clip.cycle {
    length = 0.5, pose = function(phase) return { [":rotation"] = { 4 * clip.wave(phase), 0, 0 } } end,
  }
  return object {
    name = "Buffeting", anim.Animator { graph = graph.playing(shake) },
    effects.speed {
      name = "Slipstream", shown = false, rotation = { 90, 0, 0 }, audio.Source { clip = sounds.wind, loop = true },
    },
  }
end

function body.hero()
  local fields = lists.with(lists.with(powers.fields, REACTIONS), lists.with(SKY_FALL, driving.controller_fields))
  local walking = traversal.hero { graph = moves.graph(driving.states()) }
  return object {
    name = "Hero", tag = "Player", layer = "Player", shown = false,
    TPC_Obj(traversal.controller_fields("Hero", fields)),
    walking, traversal.rope_moves("Hero"), traversal.web_moves("Hero"), driving.hero(walking),
    figure(), powers.parts(), story.hero_parts(), slipstream(),
    effects.blood { shown = false, position = { 0, 1.3, 0 } },
    effects.firework {
      name = "Fireworks", shown = false, position = { 0, 3.6, 3 }, audio.Source { clip = sounds.firework },
    },
    object { name = "LeftStep", position = { -0.1, 0, 0.25 } },
    object { name = "RightStep", position = { 0.1, 0, 0.25 } },
  }
end

-- Looks down past the falling hero, and when he has landed swoops to where the ground camera is.
local function air_camera()
  local above = { [":position"] = { 0, 3.6, -2.6 }, [":rotation"] = { 48, 0, 0 } }
  local behind = { [":position"] = LENS.position, [":rotation"] = LENS.rotation }
  local swoop = clip.new { { 0, above }, { LANDING_SHOT_SECONDS, behind } }
  return object {
    name = "AirCamera", tag = "MainCamera", position = above[":position"], rotation = above[":rotation"],
    views.camera { fieldOfView = 60 }, kits.MarkerCamera {},
    kits.Tween {
      enabled = false, property = "Rotation", from = { 48, 0, -2 }, to = { 48, 0, 2 }, duration = 1.2,
      ease = "InOutSine", style = "PingPong",
    },
    anim.Animator { enabled = false, graph = graph.playing(swoop) },
  }
end

function body.camera()
  local start = { places.flight.x, places.flight.height, places.flight.jump_from }
  local rig, rope_end = table.unpack(traversal.camera {
    position = start, camera = { mask = views.MASK, farClip = FAR_CLIP }, kits.MarkerCamera {},
    CullDistanceSetting(lists.with(CULLING)),
  })
  local pivot = rig[2]
  lists.carry(LENS, {}, pivot[1])
  table.insert(pivot, { air_camera(), object { name = "LensRest", rotation = LENS.rotation } })
  table.insert(rig, driving.rig())
  rig.shown = false
  return { rig, rope_end }
end

--- The mark on the street under the falling hero, where he will come down; the sky fall's controls move it.
function body.landing_mark()
  return object {
    name = "LandingMark", shown = false,
    model.part {
      name = "Spot", material = model.glass, shadow = false,
      mesh = shapes.disc { radius = 1.4, sides = 12, color = "#1E223070" },
    },
    model.part {
      name = "Ring", material = model.glass, shadow = false, position = { 0, 0.01, 0 },
      mesh = shapes.torus { radius = 2.2, thickness = 0.18, sides = 24, rings = 3, color = "#FFFFFFC0" },
    },
  }
end

return body
