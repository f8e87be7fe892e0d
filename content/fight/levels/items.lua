-- What lies about in a level: crates and barrels to break, and the food and weapons inside them.

local clip = require "art.animation.clip"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local model = require "art.model"
local palette = require "art.palette"
local parts = require "fight.fighters.parts"
local props = require "art.props"
local shapes = require "art.shapes"

local items = {}

local HEALING = 45

local kit_mesh = shapes.group { at = { 0, 0.3, 0 },
  shapes.box { size = { 0.6, 0.45, 0.3 }, bevel = 0.05, color = palette.white },
  shapes.group { color = palette.green, glow = 0.6,
    shapes.box { size = { 0.34, 0.11, 0.32 } }, shapes.box { size = { 0.11, 0.34, 0.32 } },
  },
}
local bat = shapes.lathe {
  profile = { { 0.04, -0.12 }, { 0.025, -0.08 }, { 0.03, 0.25 }, { 0.07, 0.6 }, { 0.07, 0.88 }, { 0, 0.92 } },
  sides = 7, color = palette.wood,
}
local pipe = shapes.group { color = palette.steel,
  shapes.cylinder { radius = 0.035, height = 1.1, at = { 0, 0.4, 0 }, sides = 6 },
  shapes.cylinder { radius = 0.06, height = 0.2, axis = "z", at = { 0, 0.95, 0.05 }, sides = 6, color = palette.red },
}
local halo = shapes.torus {
  radius = 0.55, thickness = 0.05, sides = 12, rings = 3, at = { 0, 0.05, 0 }, color = palette.yellow, glow = 1,
}

local splinters = parts.burst("dust", { color = palette.wood })

-- It pops out of what held it and lands on the ground; fighters pass through its layer.
local function loose(name, mesh, pickup)
  return template { name = name, layer = "UI",
    physics.Body { frozenRotation = "All", drag = 1.5 },
    physics.SphereCollider { radius = 0.2, center = { 0, 0.2, 0 } },
    pickup,
    model.part { name = "Look", mesh = shapes.group { mesh, halo },
      kits.Tween { property = "Rotation", to = { 0, 360, 0 }, duration = 3, style = "Loop" },
    },
  }
end

local function weapon(name, mesh, damage, uses)
  return loose(name, shapes.group { mesh, turn = { 0, 0, 70 }, at = { 0.35, 0.2, 0 } }, WeaponPickup {
    SFX = "PickUp",
    weapon = {
      weaponName = name, timesToUse = uses, degenerateType = "DEGENERATEONUSE", breakSound = "Smash",
      playerHandPrefab = template { name = name, render.MeshRenderer { mesh = mesh } }, WeaponEndState = splinters,
      damageObject = parts.attack("Weapon", damage, 0.5, {
        knockDown = true, hitSFX = "Heavy", CollSize = 2, collDistance = 1.2,
      }),
    },
  })
end

items.health = loose("FirstAid", kit_mesh, HealthPickup {
  RestoreHP = HEALING, pickupSFX = "Heal", pickupEffect = parts.burst("coin", { color = palette.mint }),
})
items.weapons = { weapon("Bat", bat, 18, 4), weapon("Pipe", pipe, 22, 5) }

--- A prop of art.props that stands in the way until a blow breaks it and leaves the item.
function items.breakable(prop, position, item)
  return model.part { name = "Breakable", mesh = props.mesh[prop], position = position,
    physics.BoxCollider { size = { 0.9, 1.6, 0.9 }, center = { 0, 0.8, 0 }, friction = 0 },
    BreakableObject { hitSFX = "Smash", destroyedGO = splinters, spawnItem = item, destroyOnHit = true },
  }
end

local sway = clip.new { name = "Hit", length = 0.6,
  { 0, { Bag = { 0, 0, 0 } } }, { 0.08, { Bag = { 0, 0, 16 } }, "out" }, { 0.3, { Bag = { 0, 0, -7 } } },
  { 0.6, { Bag = { 0, 0, 0 } } },
}
local still = clip.new { name = "Still", { 0, { Bag = { 0, 0, 0 } } } }
local bag = shapes.group {
  shapes.cylinder { radius = 0.3, height = 1.1, at = { 0, 0.95, 0 }, sides = 10, color = palette.red },
  shapes.cylinder { radius = 0.32, height = 0.08, at = { 0, 0.45, 0 }, sides = 10, color = palette.charcoal },
  shapes.cylinder { radius = 0.32, height = 0.08, at = { 0, 1.45, 0 }, sides = 10, color = palette.charcoal },
}
local stand = shapes.group { color = palette.steel,
  shapes.cylinder { radius = 0.45, height = 0.08, at = { 0, 0.04, 0 }, sides = 10 },
  shapes.cylinder { radius = 0.05, height = 0.4, at = { 0, 0.25, 0 }, sides = 6 },
}

--- A bag on a stand to try the blows on: it sways and slides back from each, puffs dust, and never breaks.
function items.training_dummy(position)
  local puff = effects.dust { name = "Puff", position = { 0, 1, 0 }, scale = 0.5, emitter = { playOnEnable = false } }
  return object { name = "TrainingDummy", layer = "DestroyableObject", position = position,
    physics.Body { frozenRotation = "All", mass = 4, drag = 5 },
    physics.BoxCollider { size = { 0.7, 1.6, 0.7 }, center = { 0, 0.8, 0 }, friction = 0 },
    anim.Animator { graph = graph.new { triggers = { "Hit" }, { "Still", still }, { "Hit", sway, on = "Hit" } } },
    TrainingDummy { HitSound = "Punch", Particles = parts.emitters_of(puff) },
    model.part { name = "Stand", mesh = stand }, puff,
    model.part { name = "Bag", mesh = bag },
  }
end

return items
