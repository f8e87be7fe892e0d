-- What heroes, enemies and their powers are put together from.

local effects = require "art.effects"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local parts = {}

parts.GROUND = { "Environment" }
parts.GLOW = render.Material { blend = "Additive", unlit = true, doubleSided = true }

local PRACTICE_PUSH = 2.5 -- the speed at which a blow sends a practice bag sliding

--- A blow that the animator's trigger of that name plays.
function parts.attack(trigger, damage, duration, fields)
  return lists.with({
    animTrigger = trigger, damage = damage, duration = duration, hitSFX = "Punch",
    CollSize = 1.5, collDistance = 0.95, collHeight = 1.25, knockBackForce = PRACTICE_PUSH,
  }, fields)
end

--- An upright body that only the fighter's own code moves.
function parts.body(radius)
  return {
    physics.Body { mass = 1, frozenRotation = "All" },
    physics.CapsuleCollider { radius = radius, height = 1.85, center = { 0, 0.925, 0 }, friction = 0 },
  }
end

--- The template of an effect that plays once.
function parts.burst(effect, options)
  return effects[effect](lists.with({ template = true, TimeToLive { LifeTime = 1.5 } }, options))
end

parts.effects = {
  hit = parts.burst("hit", { scale = 0.8 }),
  block = parts.burst("sparks", { scale = 0.6 }),
  dust = parts.burst("dust", { scale = 0.6 }),
}

--- The fields of a `UnitAnimator` that all fighters share, with further ones.
function parts.unit_animator(fields)
  local shared = parts.effects
  return UnitAnimator(lists.with({
    HitEffect = shared.hit, DefendEffect = shared.block, DustEffectLand = shared.dust, DustEffectJump = shared.dust,
  }, fields))
end

--- A hidden object that hides itself again `seconds` after each showing. `spec` is its own description.
function parts.flash(name, seconds, spec)
  spec.name, spec.shown, spec.layer = name, false, "Trigger"
  table.insert(spec, HideObject { OffDelay = seconds })
  return object(spec)
end

--- A box that senses what enters it. It has a body of its own, so that it does not count as part of its fighter.
function parts.sensor(size, center)
  return { physics.Body { kinematic = true }, physics.BoxCollider { size = size, center = center, isTrigger = true } }
end

--- Plays one of `clips`, drawn anew, each time its object is shown.
function parts.any_sound(clips)
  local source = audio.Source { playOnEnable = false }
  return { source, SFX_Play { Sounds = clips, SFX_Source = source } }
end

--- The emitters of an effect of art.effects: its own and one on each child.
function parts.emitters_of(effect)
  local found = { effect[1] }
  for index = 2, #effect do found[index] = effect[index][1] end
  return found
end

local SHADE = render.Material { blend = "Transparent", unlit = true }
local blot = shapes.group {
  shapes.disc { radius = 1, sides = 20, color = "#05060A55", at = { 0, 0.001, 0 } },
  shapes.disc { radius = 0.62, sides = 20, color = "#05060A55", at = { 0, 0.002, 0 } },
}
local SHADOW_FROM = 1 -- metres above the feet: the ray starts in the body, and the shadow shrinks as it rises

--- A soft dark patch on the ground under a fighter of that radius, which grows smaller as the fighter leaves it.
function parts.blob_shadow(radius)
  local from = object { name = "ShadowFrom", position = { 0, SHADOW_FROM, 0 } }
  local size = radius * 1.8
  local distance_scale = 2
  return {
    from,
    object { name = "BlobShadow",
      render.MeshRenderer { mesh = blot, material = SHADE, castShadows = false },
      SimpleBlobShadow {
        FollowBone = from, rayDist = 12, GroundLayerMask = parts.GROUND, Yoffset = 0.02,
        BlobShadowSize = size * (distance_scale + SHADOW_FROM) / distance_scale, DistanceScale = distance_scale,
      },
    },
  }
end

parts.rock = shapes.sphere { radius = 0.55, sides = 6, rings = 4, rough = 0.12, color = palette.rock, mottle = 0.12 }

local spike = shapes.cone { radius = 0.45, height = 1.5, sides = 5, rough = 0.1, color = palette.rock, mottle = 0.15 }

--- A row of rocks that shoots out of the ground along the object's own `step`.
function parts.spikes(step)
  local row = shapes.group {
    spike, at = { -2 * step[1], 0.6, -2 * step[3] }, copies = 5, step = step,
  }
  return {
    model.part { name = "Rocks", mesh = row,
      kits.Tween { property = "Scale", from = { 1, 0.1, 1 }, to = { 1, 1, 1 }, duration = 0.15 },
    },
    effects.dust {},
  }
end

return parts
