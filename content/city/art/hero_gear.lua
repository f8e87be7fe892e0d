-- What the hero wears for his powers: wings, a wrist gun and the ball that he curls into.
local clip = require "art.animation.clip"
local effects = require "art.effects"
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local gear = {}

local function blade(length, rise, color, glow)
  return shapes.extrusion {
    outline = { { 0, 0.07 }, { length * 0.45, 0.13 }, { length, 0 }, { length * 0.4, -0.12 }, { 0, -0.06 } },
    depth = 0.03, turn = { 0, 0, rise }, color = color, glow = glow,
  }
end

local wing = shapes.group {
  blade(1.45, 18, livery.accent), blade(1.25, -2, livery.armour), blade(1, -22, livery.armour),
  blade(0.75, -42, livery.light, 1),
}
local mirrored_wing = shapes.group { wing, scale = { -1, 1, 1 } }

local flap = clip.cycle {
  name = "Flap", length = 1.1,
  pose = function(phase)
    local sweep = 16 + 10 * clip.wave(phase)
    return { RightWing = { 0, sweep, 0 }, LeftWing = { 0, -sweep, 0 } }
  end,
}

--- Hidden; for the chest.
function gear.wings()
  return object {
    name = "Wings", shown = false, position = { 0, 0.15, -0.2 }, anim.ClipPlayer { clips = { flap } },
    model.part { name = "RightWing", mesh = wing }, model.part { name = "LeftWing", mesh = mirrored_wing },
  }
end

--- Hidden; for a foot.
function gear.boot_jet()
  return effects.jet {
    shown = false, position = { 0, -0.1, 0 }, rotation = { -90, 0, 0 }, scale = 0.5, color = "#4FC8FF",
  }
end

local gun = shapes.group {
  shapes.box { size = { 0.09, 0.26, 0.1 }, bevel = 0.02, at = { 0, -0.17, 0.08 }, color = palette.silver },
  shapes.cylinder { radius = 0.032, height = 0.14, sides = 6, at = { 0, -0.35, 0.08 }, color = livery.light, glow = 1 },
}

--- For the right forearm.
function gear.wrist_gun() return model.part { name = "WristGun", mesh = gun, shadow = false } end

local ball = shapes.group {
  shapes.sphere { radius = 0.75, color = livery.armour },
  shapes.torus { radius = 0.72, thickness = 0.2, axis = "x", sides = 12, rings = 4, color = livery.light, glow = 1 },
  shapes.cone {
    radius = 0.16, height = 0.4, sides = 4, at = { 0, 0.92, 0 }, copies = 8, spin = { 45, 0, 0 }, color = livery.accent,
  },
}

--- Hidden.
function gear.ball()
  return model.part { name = "Ball", mesh = ball, shown = false, position = { 0, 0.95, 0 }, Rotator { speed = 1100 } }
end

return gear
