--- The props that only films need. Each function gives an object, and takes what `model.part` takes.
local lettering = require "art.lettering"
local lists = require "art.lists"
local model = require "art.model"
local p = require "art.palette"
local shapes = require "art.shapes"

local things = { PYLON_DECK = 22 }

local function define(name, mesh)
  things[name] = function(spec)
    spec = spec or {}
    return model.part(lists.carry(spec, {}, { mesh = mesh, table.unpack(spec) }))
  end
end

local function tube(from, to, radius)
  return shapes.rod { from = from, to = to, radius = radius or 0.025, sides = 5 }
end

define("bicycle", shapes.group {
  color = p.teal,
  shapes.torus {
    radius = 0.33, thickness = 0.035, axis = "x", sides = 12, at = { 0, 0.36, 0.6 }, mirror = "z", color = p.tyre,
  },
  tube({ 0, 0.36, -0.6 }, { 0, 0.32, 0 }), tube({ 0, 0.36, -0.6 }, { 0, 0.72, -0.15 }),
  tube({ 0, 0.32, 0 }, { 0, 0.78, -0.17 }), tube({ 0, 0.32, 0 }, { 0, 0.85, 0.5 }),
  tube({ 0, 0.72, -0.15 }, { 0, 0.85, 0.5 }), tube({ 0, 0.36, 0.6 }, { 0, 1.03, 0.48 }),
  shapes.group { tube({ -0.32, 1.03, 0.5 }, { 0.32, 1.03, 0.5 }), color = p.black },
  shapes.box { size = { 0.16, 0.06, 0.28 }, at = { 0, 0.79, -0.16 }, color = p.black },
  shapes.box { size = { 0.3, 0.03, 0.5 }, at = { 0, 0.74, -0.66 }, color = p.steel },
})

define("gas_cylinder", shapes.group {
  shapes.lathe { profile = { { 0, 0 }, { 0.22, 0 }, { 0.22, 0.55 }, { 0.08, 0.7 }, { 0, 0.7 } }, color = p.red },
  shapes.cylinder { radius = 0.225, height = 0.12, at = { 0, 0.33, 0 }, color = p.white },
  shapes.cylinder { radius = 0.05, height = 0.14, at = { 0, 0.76, 0 }, sides = 6, color = p.gold },
})

define("phone", shapes.box { size = { 0.025, 0.075, 0.16 }, at = { -0.035, 0, 0.03 }, bevel = 0.008, color = p.black })

define("pistol", shapes.group {
  color = p.charcoal,
  shapes.box { size = { 0.045, 0.06, 0.3 }, at = { 0, 0.08, 0.12 } },
  shapes.box { size = { 0.04, 0.14, 0.06 }, at = { 0, 0.01, 0.01 } },
})

define("rifle", shapes.group {
  color = p.charcoal,
  shapes.box { size = { 0.06, 0.1, 0.75 }, at = { 0, 0.06, -0.08 }, color = p.bark },
  tube({ 0, 0.09, 0.25 }, { 0, 0.09, 0.85 }, 0.018), tube({ 0, 0.16, -0.1 }, { 0, 0.16, 0.2 }, 0.032),
})

define("bullet", shapes.lathe {
  profile = { { 0, -0.12 }, { 0.04, -0.12 }, { 0.04, 0.04 }, { 0, 0.14 } }, axis = "z", color = p.gold, glow = 0.5,
})

define("missile", shapes.group {
  shapes.cylinder { radius = 0.24, height = 2.2, axis = "z", sides = 8, color = p.white },
  shapes.cone { radius = 0.24, height = 0.7, axis = "z", sides = 8, at = { 0, 0, 1.45 }, color = p.red },
  shapes.box { size = { 1.1, 0.05, 0.45 }, at = { 0, 0, -0.9 }, copies = 2, spin = { 0, 0, 90 }, color = p.red },
})

define("tyre", shapes.group {
  shapes.cylinder { radius = 0.52, height = 0.32, axis = "x", bevel = 0.07, color = p.tyre },
  shapes.cylinder { radius = 0.28, height = 0.34, axis = "x", color = p.silver },
})

define("meat", shapes.group {
  shapes.sphere { radius = 0.26, scale = { 1.3, 0.7, 1 }, at = { 0, 0.16, 0 }, color = "#8E9A4A", mottle = 0.15 },
  shapes.group { tube({ -0.55, 0.16, 0 }, { 0.55, 0.2, 0 }, 0.05), color = p.cream },
})

define("toadstool", shapes.group {
  shapes.cylinder { radius = 0.06, height = 0.24, sides = 6, at = { 0, 0.12, 0 }, color = p.cream },
  shapes.dome { radius = 0.2, sides = 8, rings = 2, scale = { 1, 0.7, 1 }, at = { 0, 0.22, 0 }, color = p.red },
  shapes.sphere { radius = 0.035, sides = 4, rings = 2, at = { 0.12, 0.31, 0 }, copies = 5, spin = { 0, 72, 0 },
    color = p.white },
})

define("dizzy_stars", shapes.sphere {
  radius = 0.08, sides = 4, rings = 2, at = { 0.4, 0, 0 }, copies = 5, spin = { 0, 72, 0 }, color = p.yellow, glow = 1,
})

define("scorch", shapes.disc { radius = 1.8, sides = 9, rough = 0.004, at = { 0, 0.035, 0 }, color = p.charcoal })
define("stain", shapes.disc { radius = 0.45, sides = 8, at = { 0, 0.035, 0 }, color = p.crimson })
define("debris", shapes.box {
  size = { 0.4, 0.1, 0.22 }, at = { 1.3, 0.06, 0.5 }, rough = 0.07, copies = 7, spin = { 0, 67, 0 },
  step = { 0.12, 0, -0.1 }, color = p.slate,
})

--- A lattice tower whose ladder, on its south side, passes through the origin.
local function pylon()
  local top, storey = things.PYLON_DECK + 6, 4
  local function half(y) return 2.2 - 1.5 * y / top end
  local side = { copies = 4, spin = { 0, 90, 0 } }
  side[1] = shapes.beam { from = { half(0), 0, half(0) }, to = { half(top), top, half(top) }, thickness = 0.2 }
  for y = 0, top - storey, storey do
    local low, high = half(y), half(y + storey)
    side[#side + 1] = shapes.beam {
      from = { -low, y, low }, to = { high, y + storey, high }, thickness = 0.09, mirror = "x",
    }
  end
  local arm = shapes.group { mirror = "x", at = { 0, things.PYLON_DECK + 3.2, 0 },
    shapes.beam { from = { 0, 0, 0 }, to = { 5, 0, 0 }, thickness = 0.22 },
    shapes.beam { from = { 0.6, 2, 0 }, to = { 5, 0, 0 }, thickness = 0.12 },
    shapes.cylinder { radius = 0.18, height = 0.9, sides = 6, at = { 4.8, -0.5, 0 }, color = p.white },
    shapes.beam { from = { 4.8, -1, -120 }, to = { 4.8, -1, 120 }, thickness = 0.05, color = p.black },
  }
  return shapes.group { color = p.steel,
    shapes.group { shapes.group(side), arm, at = { 0, 0, 2.3 } },
    shapes.group { color = p.yellow,
      shapes.block { size = { 0.06, top - 4, 0.06 }, at = { 0.3, 0, 0 }, mirror = "x" },
      shapes.box { size = { 0.6, 0.04, 0.04 }, at = { 0, 0.4, 0 }, copies = 59, step = { 0, 0.4, 0 } },
    },
    shapes.block { size = { 1.3, 1.2, 1.3 }, at = { 0.3, things.PYLON_DECK + 1.5, 0.75 }, bevel = 0.08,
      color = p.slate },
  }
end
define("pylon", pylon())

--- A board on two posts, read from the south.
function things.sign(text, position, color)
  local width = #text * 0.36 + 0.6
  return model.part { name = "Sign", position = position, mesh = shapes.group {
    shapes.block { size = { 0.12, 2.6, 0.12 }, at = { width / 2 - 0.2, 0, 0.1 }, mirror = "x", color = p.bark },
    shapes.box { size = { width, 0.8, 0.1 }, at = { 0, 2.3, 0 }, bevel = 0.03, color = color or p.pine },
    lettering { text = text, height = 0.42, at = { 0, 2.3, -0.06 }, turn = { 0, 180, 0 }, color = p.white },
  } }
end

return things
