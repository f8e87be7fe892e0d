-- The wave that the fight game's sword hero throws. Like every power, no guard stops it.
local parts = require "fight.fighters.parts"
local powers = require "fight.fighters.powers"

return template { name = "BladeWave", layer = "Projectile",
  physics.Body { useGravity = false },
  physics.BoxCollider { size = { 0.6, 2, 1.6 }, isTrigger = true },
  Projectile { speed = 13, damage = parts.attack("", 12, 0, { hitSFX = "Slash", DefenceOverride = true }) },
  TimeToLive { LifeTime = 0.7 },
  object { name = "Crescent",
    rotation = { 0, 90, 0 }, render.MeshRenderer { mesh = powers.crescent, material = parts.GLOW },
  },
}
