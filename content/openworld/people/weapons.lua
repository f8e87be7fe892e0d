-- What the town's fighters attack with: the kit components, the hit boxes and the things in their hands.
local effects = require "art.effects"
local flashes = require "openworld.flashes"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local weapons = { BLOW_TAG = "EnemyBlow", BULLET_TAG = "EnemyBullet" }

local BULLET_SPEED = 24
local PHYSICS_STEP = 0.02

local bullet = template {
  name = "Bullet", tag = weapons.BULLET_TAG, layer = "Projectile",
  physics.Body { useGravity = false },
  physics.SphereCollider { radius = 0.08, isTrigger = true },
  KRV_Ai_Bullet {
    _This = ref "Bullet", _Rb = ref "Bullet", Bullut = true, _Force = BULLET_SPEED / PHYSICS_STEP, _Destroy = 1,
  },
  flashes.sound(sounds.pistol, { volume = 0.6 }),
  effects.muzzle { emitter = { attached = false } },
  model.part {
    name = "Tracer", shadow = false,
    mesh = shapes.capsule { radius = 0.04, height = 0.7, axis = "z", sides = 5, color = palette.yellow, glow = 1 },
  },
}

local pistol = shapes.group {
  shapes.box { size = { 0.045, 0.06, 0.26 }, at = { 0, 0.06, 0.08 }, color = palette.charcoal },
  shapes.box { size = { 0.04, 0.13, 0.06 }, at = { 0, -0.01, -0.01 }, color = palette.bark },
}

local blade = shapes.group {
  shapes.beam { from = { 0, 0.1, 0 }, to = { 0, 0.85, 0.05 }, thickness = 0.055, taper = 0.3, color = palette.silver },
  shapes.box { size = { 0.05, 0.035, 0.18 }, at = { 0, 0.09, 0 }, color = palette.gold },
  shapes.rod { from = { 0, -0.1, 0 }, to = { 0, 0.08, 0 }, radius = 0.022, color = palette.black },
}

-- Each weapon gives `parts` for the person's root and `held` for the right hand. They start disabled.

local function melee(reach, held)
  local hit_box = object {
    name = "Blow", tag = weapons.BLOW_TAG, layer = "Projectile", shown = false, position = { 0, 1.3, reach - 0.5 },
    physics.Body { kinematic = true }, physics.SphereCollider { radius = 0.55, isTrigger = true },
    flashes.sound(sounds.swing),
  }
  return {
    parts = { kits.MeleeWeapon { enabled = false, reach = reach, windUp = 0.2, hitBox = hit_box }, hit_box },
    held = held,
  }
end

function weapons.fists() return melee(1.4) end

function weapons.sword() return melee(1.8, model.part { name = "Sword", mesh = blade }) end

--- Options: interval (seconds between shots), reach.
function weapons.gun(options)
  local muzzle = object { name = "Muzzle", position = { 0, 0.06, 0.25 } }
  return {
    parts = kits.ShooterWeapon {
      enabled = false, bullet = bullet, muzzle = muzzle, spread = 3, windUp = 0.05,
      reach = options.reach or 13, interval = options.interval,
    },
    held = model.part { name = "Pistol", mesh = pistol, muzzle },
  }
end

return weapons
