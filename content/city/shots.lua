-- Templates of everything that is fired. A shot weighs 1 kg, so `shots.force(speed)` launches it at that speed.
local blasts = require "city.blasts"
local effects = require "art.effects"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local shots = {}

local PHYSICS_STEP = 0.02
local WEB_COLOR = "#F4F8FF"

function shots.force(metres_a_second) return metres_a_second / PHYSICS_STEP end

--- `reach` is the size of the trigger, which is wider than the shot looks so that a thumb can aim it.
local function shot(name, reach, ...)
  return template {
    name = name, layer = "Projectile",
    physics.Body { useGravity = false }, physics.BoxCollider { size = reach, isTrigger = true }, ...
  }
end

local function streak(radius, length, color)
  local profile = { { 0, -length * 0.8 }, { radius, 0 }, { 0, length * 0.2 } }
  local mesh = shapes.lathe { profile = profile, axis = "z", sides = 5, color = color, glow = 1 }
  return model.part { name = "Streak", mesh = mesh, shadow = false }
end

local function trail(width, color, seconds)
  return render.Trail {
    duration = seconds, startWidth = width, endWidth = 0, startColor = color, endColor = palette.faded(color, 0),
  }
end

local function rocket(color)
  local mesh = shapes.group {
    shapes.cylinder { radius = 0.13, height = 0.9, axis = "z", sides = 6, color = palette.white },
    shapes.cone { radius = 0.13, height = 0.35, axis = "z", sides = 6, at = { 0, 0, 0.62 }, color = color },
    shapes.box { size = { 0.6, 0.03, 0.25 }, at = { 0, 0, -0.35 }, copies = 2, spin = { 0, 0, 90 }, color = color },
  }
  return {
    -- The body rolls in flight while the missile itself steers.
    model.part { name = "Rocket", mesh = mesh, shadow = false, RotateBullet {} },
    effects.jet { position = { 0, 0, -0.5 } },
    trail(0.4, "#FFFFFFC0", 0.5), myAutoDestroy {},
  }
end

shots.bullet = shot("Bullet", { 1.4, 0.6, 1 }, Bullet {}, streak(0.16, 2.6, palette.yellow))
shots.air_bullet = shot("AirBullet", { 2, 3, 1 }, Bullet {}, streak(0.18, 3, palette.yellow))
shots.laser = shot("Laser", { 3.4, 1.6, 1 }, Bullet {}, streak(0.2, 3, "#6FE3FF"))
shots.shell = shot("Shell", { 2.6, 2.2, 1 }, Bullet {}, streak(0.3, 1.6, "#FFE9A0"), trail(0.5, "#FFB050", 0.15))
shots.fireball = shot("Fireball", { 3, 2, 1 }, Bullet {}, streak(0.6, 2, "#FFC23D"),
  effects.jet { scale = 3.5, emitter = { attached = false } })

shots.missile = shot("Missile", { 0.6, 0.6, 1 }, rocket(palette.orange),
  GuidedMissile { missileSpeed = 36, Acceleration = 14, turnSpeed = 260, DestroyParticles = blasts.shell })

--- A glob of venom that the spider monster spits; `goodplyer` steers it to the nearest enemy.
local venom = shapes.sphere { radius = 0.35, color = palette.lime, glow = 0.8 }
shots.venom = shot("Venom", { 1.2, 1.2, 1.2 },
  model.part { name = "Glob", mesh = venom, shadow = false }, trail(0.5, "#B8F050C0", 0.35), myAutoDestroy {},
  GuidedMissile {
    missileSpeed = 16, Acceleration = 10, HitTag = "Enemy", DamageTake = 400, DestroyParticles = blasts.laser_hit,
  })

local BOLT_LIFE = 0.75
shots.hero_bolt = shot("HeroBolt", { 2.2, 5, 1 }, streak(0.15, 2, palette.yellow),
  Bullet_Sdy { Use_Tri = true, DammAge = 25, FireForce = shots.force(60), Destroy_Time = BOLT_LIFE },
  effects.muzzle { scale = 1.2, emitter = { attached = false } }, audio.Source { clip = sounds.laser, volume = 0.3 })

local function net(radius, thickness)
  local spoke = shapes.box { size = { thickness, radius, thickness }, at = { 0, radius / 2, 0 } }
  local function ring(share)
    return shapes.torus { radius = radius * share, thickness = thickness, axis = "z", sides = 8, rings = 3 }
  end
  return shapes.group {
    shapes.group { spoke, copies = 8, spin = { 0, 0, 45 } }, ring(0.4), ring(0.8), color = WEB_COLOR, glow = 0.6,
  }
end

local function web(name, radius, width)
  return shot(name, { width, 3, 1 },
    Bullet_Sdy { FireForce = shots.force(42), Destroy_Time = 1.1 }, Web_AIE_S { AiE = true, AiE_Main = ref(name) },
    model.part { name = "Net", mesh = net(radius, 0.05), Rotator { direction = { 0, 0, 1 }, speed = 500 } },
    audio.Source { clip = sounds.web })
end

shots.web = web("WebShot", 0.9, 3)
shots.monster_web = web("MonsterWebShot", 1.4, 4.5)

local cocoon = shapes.group { net(1, 0.04), copies = 3, spin = { 0, 60, 0 } }

--- The hidden web round a trapped enemy of that size.
function shots.cocoon(size, height)
  return model.part { name = "Cocoon", mesh = cocoon, shown = false, scale = size, position = { 0, height, 0 } }
end

shots.enemy_bullet = shot("EnemyBullet", { 0.2, 0.2, 0.4 }, EnemyBullet { ExplosionObject = blasts.enemy_hit },
  streak(0.15, 1.1, "#FF4A32"),
  audio.Source { clip = sounds.pistol, volume = 0.35, spatialBlend = 1, minDistance = 10 })

shots.enemy_missile = shot("EnemyMissile", { 0.5, 0.5, 1 }, rocket(palette.red),
  GuidedMissile { missileSpeed = 14, Acceleration = 3, turnSpeed = 45, playerDestroyEffect = blasts.shell },
  audio.Source { clip = sounds.missile, volume = 0.5, spatialBlend = 1, minDistance = 15 })

return shots
