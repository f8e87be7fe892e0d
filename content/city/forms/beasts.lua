-- The forms that walk on claws: the dinosaur and the spider monster.
local blasts = require "city.blasts"
local clip = require "art.animation.clip"
local dinosaur = require "art.mechs.dinosaur"
local form = require "city.forms.form"
local graph = require "art.animation.graph"
local monster = require "art.mechs.monster"
local shots = require "city.shots"
local sounds = require "art.sounds"

local beasts = {}

local function upright_body(radius, height)
  return {
    physics.Body { mass = 2000, frozenRotation = "All" },
    physics.CapsuleCollider { radius = radius, height = height, center = { 0, height / 2, 0 }, friction = 0 },
  }
end

--- The dinosaur's animator only carries it along; its model plays the walk by itself.
local function carried(speed)
  return clip.new { name = "Carried", length = 1, loop = true, move = { 0, 0, speed }, { 0, {} } }
end

local RAGE, RAGE_SECONDS = 0, 1.6 -- The dinosaur's rage power, and how long it rears before it strikes all round.

--- The dinosaur rears in its rage, and strikes at the end of it.
local rage = clip.new {
  name = "Rage", length = RAGE_SECONDS, events = { { RAGE_SECONDS - 0.1, "DisablePowerJump" } }, { 0, {} },
}

local dinosaur_graph = graph.new {
  name = "Dinosaur", parameters = { Speed = 0, H = 0, V = 0, Jump = false, Grounded = true, SuperPower_0 = false },
  {
    "Locomotion", blend = "Speed", { 0, carried(0) }, { 1, carried(dinosaur.PACE) },
    { 1.5, carried(dinosaur.PACE * 1.5) },
  },
  { "SuperPower_" .. RAGE, rage, next = "Locomotion" },
}

local function dinosaur_weapons()
  local x, y, z = table.unpack(dinosaur.LASER)
  local lasers = {
    form.point("LeftLaser", { -x * dinosaur.GIRTH, y, z }), form.point("RightLaser", { x * dinosaur.GIRTH, y, z }),
  }
  local mouth = form.point("Mouth", dinosaur.MOUTH, { 6, 0, 0 })
  return {
    form.weapon("Lasers", {
      weaponTypes = "LazerBullet", Custom = true, Dino_FirePoint = lasers, FireDirection = lasers[1],
      Bullet = shots.laser, FireForce = shots.force(70), FireDelay = 0.15, Damage = 35, AutoDestroyTime = 0.9,
      FireEffectParticles = blasts.laser_muzzle, HitExplosionParticles = blasts.laser_hit, ShotSoundClip = sounds.laser,
    }, lasers),
    form.weapon("Breath", {
      weaponTypes = "TankCanon", Custom = true, C_FP_Dino = mouth, C_FD_Dino = mouth, Bullet = shots.fireball,
      FireForce = shots.force(38), FireDelay = 1, Damage = 200, FireEffectParticles = blasts.cannon_muzzle,
      HitExplosionParticles = blasts.kill, ShotSoundClip = sounds.fireball,
    }, mouth),
  }
end

function beasts.dinosaur()
  local left, right = form.point("LeftPrint", { -1.05, 0, 1.2 }), form.point("RightPrint", { 1.05, 0, 1.2 })
  local tyrant = dinosaur.model {
    anim.ClipPlayer { clips = { dinosaur.stand, dinosaur.walk }, fade = 0.15 },
    DinoFootStep { FootStep = blasts.footprint, LeftFootP = left, RightFootP = right },
  }
  return object {
    name = "Dino", tag = "Player", layer = "Player", shown = false,
    upright_body(1.3, 4.2), anim.Animator { graph = dinosaur_graph },
    BasicBehaviournew { playerCamera = ref "DinoCameraLens", verticalSpeed = 1, movingTurnSmoothness = 0.12 },
    MoveBehaviournew {
      Dino_Active = true, Dino = tyrant, CI_RoLLer = ref "DinoControls/Stomp", sprintSpeed = 1.5, jumpHeight = 3,
      HorizantalMovmentSpeed = 1, VerticalMovementSpeed = 1, RotationSpeed = 0.7, stopingDampTime = 0.12,
      PowerParticles = { blasts.slam }, IgnoreLayer = { "Enemy" }, EffectRadius = 9, normalizedTimeOffset = 0,
    },
    RagePowers { rageID = RAGE, MoveBehaviournew = ref "Dino", gameManager = ref "Controller" },
    form.player("Dino", tyrant), form.transforming(tyrant, 3.6, sounds.roar), dinosaur_weapons(), left, right,
    form.sights { 0, 1.7, 24 },
  }
end

local SPOUT_AHEAD = 2.5 -- Metres ahead of the monster's mouth from which its venom flies.

local monster_graph = graph.new {
  name = "Monster", parameters = { Speed = 0, Turn = 0, Jump = 0, Crouch = false, OnGround = true },
  { "Grounded", blend = "Speed", { 0, monster.idle }, { 1, monster.run } },
  { "Leap", monster.leap, during = "not OnGround" },
  { "Attack", monster.attack, next = "Grounded" },
}

local WALK_SPEED, LEAP_SPEED = 10, 9 -- Metres a second: along the street, and upwards at a leap.
local TURN_DRAG = 300 -- Degrees that its upper body turns for a thousand pixels of drag.

--- The spider monster walks on its legs the way its camera looks, and turns its upper body, which carries its mouth
--- and its sights, by the drag.
function beasts.monster()
  local mouth = form.point("Mouth", monster.MOUTH)
  local x, y, z = table.unpack(monster.MOUTH)
  -- Clear of the monster's own body, which a glob would burst on.
  local spout = form.point("Spout", { x, y, z + SPOUT_AHEAD })
  local crawler = monster.model { mouth, spout, form.sights { 0, 1.4, 24 } }
  return object {
    name = "Makkdi", tag = "Player", layer = "Player", shown = false,
    upright_body(1.25, 2.6), anim.Animator { graph = monster_graph },
    MechMovementController { m_Cam = ref "MonsterCamera", walkSpeed = WALK_SPEED, m_JumpPower = LEAP_SPEED },
    MechCamera {
      playerCar = ref "Makkdi", MechUpperBody = ref "UpperBody", orbitXSpeed = TURN_DRAG,
    },
    myPowerHandler_Mkd {
      Pkg_Mkd = ref "Makkdi", Btn_Attcak = ref "MakkdiControls/Fire", Cam_Mkd = ref "MonsterCamera",
      -- Longer than a web holds, as each new web starts that time afresh.
      HolD = 0.55, WebObj = shots.monster_web, Web_Point_P_R = mouth, min_FOV = 60, max_FOV = 66,
    },
    form.player("Makkdi", crawler), form.transforming(crawler, 3, sounds.screech),
    object {
      name = "Spitter",
      goodplyer {
        player = ref "Makkdi", btn = ref "MakkdiControls/Spit", missile = shots.venom, initialPosition = spout,
        speed = 6, rotationSpeed = 5,
      },
    },
  }
end

return beasts
