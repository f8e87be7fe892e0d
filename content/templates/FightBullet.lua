-- A shot of the fight game's gunners.
local effects = require "art.effects"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

return template { name = "Bullet", layer = "Projectile",
  physics.Body { useGravity = false },
  physics.SphereCollider { radius = 0.15, isTrigger = true },
  render.MeshRenderer {
    mesh = shapes.capsule { radius = 0.06, height = 0.45, axis = "z", sides = 5, color = palette.yellow, glow = 1 },
  },
  audio.Source { clip = sounds.pistol, volume = 0.6 },
  Projectile_Enemy {
    speed = 1500, destroyOnHit = true,
    EffectOnSpawn = effects.muzzle { template = true, scale = 0.6, TimeToLive { LifeTime = 0.5 } },
  },
  TimeToLive { LifeTime = 1.5 },
}
