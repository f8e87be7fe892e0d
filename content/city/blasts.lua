-- Templates of the effects that the fight leaves behind. Each ends by itself.
local effects = require "art.effects"
local lists = require "art.lists"
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local blasts = {}

local function heard(sound, volume) return audio.Source { clip = sound, volume = volume or 1 } end

local function lasting(name, ...) return template { name = name, myAutoDestroy {}, ... } end

local function brief(effect, options)
  local ending = Deadbody { DestroyTime = 0.5, AddRandomForce = false, AddRandomTouque = false }
  return effects[effect](lists.carry(options, {}, { template = true, ending }))
end

blasts.muzzle = brief("muzzle", { scale = 1.8 })
blasts.laser_muzzle = brief("muzzle", { scale = 2.2, color = "#7FE6FF" })
blasts.cannon_muzzle = brief("muzzle", { scale = 5 })
blasts.enemy_muzzle = brief("muzzle", { scale = 1.6, color = "#FF6A4A" })
blasts.sparks = brief("sparks", { scale = 1.8 })
blasts.laser_hit = brief("hit", { scale = 2, color = "#7FE6FF" })
blasts.enemy_hit = brief("hit", { color = "#FF7A5A" })

blasts.shell = lasting("ShellBurst", effects.blast { scale = 0.7 }, heard(sounds.explosion, 0.5))
blasts.kill = lasting("Explosion", effects.blast { scale = 1.15 })
blasts.big_kill = lasting("BigExplosion", effects.blast { scale = 1.8 })

--- Two rings and a spray of sparks, `radius` metres wide, that leave the hero in view.
local function wave(color, radius, height)
  local once = { loop = false, rate = 0, duration = 0.05, color = color }
  local function ring(share, seconds)
    local first = radius * share / 8
    return object {
      name = "Ring",
      render.Particles(lists.with(once, {
        look = "Ring", flat = true, burst = 1, size = { first, first }, growth = 16, speed = { 0, 0 },
        lifetime = seconds,
      })),
    }
  end
  return object {
    name = "Wave", position = { 0, height or 0.25, 0 },
    render.Particles(lists.with(once, {
      look = "Disc", burst = 46, radius = 0.8, spread = 85, speed = { radius, radius * 2.2 }, size = { 0.08, 0.16 },
      stretch = 0.06, drag = 2.5, gravity = 6, lifetime = 0.7,
    })),
    ring(1, 0.55), ring(0.55, 0.75), not height and effects.dust { scale = 1.3 },
  }
end

local function jagged_bolt(x, z)
  local points = {}
  for index = 0, 9 do
    local stray = index == 0 and 0 or 0.9
    points[index + 1] = { x + (math.random() - 0.5) * 2 * stray, index * 3, z + (math.random() - 0.5) * 2 * stray }
  end
  return object {
    name = "Bolt", OffThis { time = 0.35 },
    render.Line {
      points = points, worldSpace = false, startWidth = 0.2, endWidth = 0.1, startColor = "#FFFFFF",
      endColor = "#7FD0FF",
    },
  }
end

local crater = shapes.group {
  shapes.disc { radius = 1.5, sides = 9, at = { 0, 0.03, 0 }, color = palette.charcoal },
  shapes.wedge {
    size = { 0.9, 0.5, 0.8 }, at = { 0, 0.15, 1.7 }, copies = 9, spin = { 0, 40, 0 }, rough = 0.12,
    color = palette.rock,
  },
}

blasts.slam = lasting("Slam", wave("#FFD23F", 8), model.part {
  name = "Crater", mesh = crater,
}, heard(sounds.shock_wave))
blasts.whirlwind = lasting("Whirlwind", wave("#8FFFD0", 8, 0.7), wave("#FFFFFF", 4, 1.2), heard(sounds.slash))
blasts.thunder_call = lasting("ThunderCall", effects.transformation {
  scale = 0.8,
}, jagged_bolt(0, 0), heard(sounds.charge))
blasts.thunder = lasting("Thunder", jagged_bolt(0, 0), jagged_bolt(4, 3), jagged_bolt(-4, 3), jagged_bolt(0, 7),
  heard(sounds.electric))
blasts.thunder_strike = lasting("ThunderStrike", wave("#7FD0FF", 10), model.part { name = "Crater", mesh = crater },
  heard(sounds.big_explosion))
blasts.meteor = lasting("Meteor", effects.blast { position = { 0, 0.3, 0 }, scale = 0.7 }, heard(sounds.fireball))
blasts.landing = lasting("Landing", wave("#FF9A3D", 9), heard(sounds.stomp))
blasts.release = lasting("Release", wave("#DFF7FF", 5, 0.1), heard(sounds.whoosh))

local toe = shapes.face { { -0.14, 0, 0 }, { 0, 0, 0.9 }, { 0.14, 0, 0 } }
local print_shape = shapes.group {
  shapes.disc { radius = 0.36, sides = 6 }, shapes.group { toe, turn = { 0, -25, 0 }, copies = 3, spin = { 0, 25, 0 } },
  at = { 0, 0.03, 0 }, color = "#20243070",
}
blasts.footprint = lasting("Footprint", model.glazing(print_shape), effects.dust {
  scale = 1.2,
}, heard(sounds.stomp, 0.3))

local BEAM = {
  look = "Glow", color = "#7FE6FF", additive = true, rate = 40, speed = { 0.5, 2 }, spread = 180, lifetime = 0.2,
}
blasts.beam_start = template {
  name = "BeamStart", render.Particles(lists.with(BEAM, { size = { 0.7, 1 } })),
  audio.Source { clip = sounds.laser_beam, loop = true },
}
blasts.beam_end = template {
  name = "BeamEnd", render.Particles(lists.with(BEAM, { size = { 1.5, 2.5 } })),
  effects.sparks { scale = 2, emitter = { loop = true, duration = 0.12 } },
}
blasts.beam = template {
  name = "Beam", render.Line { startWidth = 0.28, endWidth = 0.6, startColor = "#E8FCFF", endColor = "#4FD4FFD0" },
}

local scorched = render.Material { color = "#4A4650" }

local WRECK_BURNS = 1.6 -- Seconds that a wreck's flames burn before they die down to smoke.
local SMOKE_LINGERS = 6 -- Seconds that the smoke rises where a wreck fell; it stays when the wreck is gone.

--- Torn plates thrown round a wreck: `count` of them, `reach` metres out, turned `spin` degrees one from the next.
local function scrap(name, count, reach, spin)
  local plate = shapes.wedge {
    size = { 0.36, 0.07, 0.3 }, at = { 0, 0.06, reach }, copies = count, spin = { 0, spin, 0 }, rough = 0.2,
    color = "#3A3640",
  }
  return model.part { name = name, mesh = plate, shown = false, shadow = false }
end

--- A burning wreck of `shape`, thrown up as it falls apart. `extras` are further parts of it; `big` makes its flames
--- those of a large machine. It sheds one of three spreads of scrap, chosen at random, and its flames die down to a
--- column of smoke that stays a while after it is gone.
function blasts.wreck(name, shape, hull, extras, big)
  for _, renderer in ipairs(livery.painted(shape)) do renderer.material = scorched end
  return template {
    name = name, layer = "Ragdoll",
    physics.Body { mass = 1, angularDrag = 0.6 }, physics.BoxCollider(hull),
    Deadbody {
      DestroyTime = 2.6, Direction = { 0.3, 1, -0.35 }, RandomMinForce = 280, RandomMaxForce = 400, MinTorque = 120,
      MaxTorque = 260,
    },
    EffectHandler { Fire = big and 1 or 0, Effect = { ref "Burning/Flames", ref "Burning/Blaze" } },
    Just_FM_Enable { _This = ref "Burning", _Next = ref "Smouldering", _Timer = WRECK_BURNS },
    Die_rdm { Rbt = { ref "Scrap1", ref "Scrap2", ref "Scrap3" } },
    shape,
    object {
      name = "Burning", position = hull.center,
      effects.fire { name = "Flames", shown = false, scale = 1.2 },
      effects.fire { name = "Blaze", shown = false, scale = 2 },
    },
    effects.smoke {
      name = "Smouldering", shown = false, position = hull.center, ParentNull {},
      emitter = { rate = big and 16 or 10, size = big and { 1.6, 2.4 } or { 1.1, 1.6 } },
    },
    scrap("Scrap1", 3, 0.7, 120), scrap("Scrap2", 5, 0.9, 72), scrap("Scrap3", 7, 1.1, 51),
    extras or false,
  }
end

return blasts
