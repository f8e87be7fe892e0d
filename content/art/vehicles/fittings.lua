-- Parts that many vehicles have.
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local fittings = {}

fittings.GLASS = palette.faded("#5FA8D8", 0.5)
--- Small parts are not drawn from farther away than this.
fittings.NEAR = 45

--- A wheel on the x axis, the same from both sides.
fittings.wheel = lists.memoised(function(radius, width, rim)
  local half, edge = width / 2, radius * 0.16
  local tyre = { { radius - edge, -half }, { radius, edge - half }, { radius, half - edge }, { radius - edge, half } }
  local hub = shapes.group {
    shapes.disc { radius = radius * 0.62, color = rim },
    shapes.face {
      { 0, 0, radius * 0.18 }, { -radius * 0.15, 0, radius * 0.48 }, { radius * 0.15, 0, radius * 0.48 },
      at = { 0, 0.006, 0 }, copies = 5, spin = { 0, 72, 0 }, color = palette.charcoal,
    },
    turn = { 0, 0, -90 }, at = { half + 0.006, 0, 0 }, mirror = "x",
  }
  return shapes.group { shapes.lathe { profile = tyre, axis = "x", sides = 12, color = palette.tyre }, hub }
end)

--- Where the origin of a figure in the "drive" pose goes, for its hips to be at `seat`.
function fittings.driver(seat) return { seat[1], seat[2] - 0.22, seat[3] } end

--- A seat whose sitter's hips are at `at`.
function fittings.seat(at, color)
  return shapes.group {
    at = at, color = color or palette.slate,
    shapes.box { size = { 0.56, 0.14, 0.56 }, at = { 0, -0.17, 0.1 }, baseless = true },
    shapes.box {
      size = { 0.56, 0.62, 0.14 }, at = { 0, 0.17, -0.2 }, taper = 0.8, lean = { 0, -0.1 }, baseless = true,
    },
    shapes.box { size = { 0.26, 0.18, 0.1 }, at = { 0, 0.58, -0.31 } },
  }
end

fittings.STEERING_RADIUS = 0.19
--- Turns about z.
fittings.steering_wheel = shapes.group {
  color = palette.black,
  shapes.torus { radius = fittings.STEERING_RADIUS, thickness = 0.055, sides = 8, rings = 3, axis = "z" },
  shapes.box { size = { 0.36, 0.07, 0.03 } },
}

--- A roof bar. Returns its shape and the hidden objects "BeaconLeft" and "BeaconRight", which show a side lit.
function fittings.light_bar(at, left, right)
  local function lens(side, color, swell)
    local size = { 0.42 + swell, 0.14 + swell, 0.24 + swell }
    return shapes.box { size = size, at = { side * 0.33, 0.13, 0 }, taper = 0.8, color = color }
  end
  local function beacon(name, side, color)
    local mesh = shapes.group { lens(side, palette.lighter(color, 0.3), 0.07), glow = 1 }
    return model.part { name = name, mesh = mesh, position = at, shown = false, shadow = false }
  end
  local bar = shapes.group {
    at = at,
    shapes.block { size = { 1.16, 0.06, 0.28 }, color = palette.charcoal },
    shapes.block { size = { 0.2, 0.17, 0.2 }, color = palette.white },
    lens(-1, left, 0), lens(1, right, 0),
  }
  return bar, { beacon("BeaconLeft", -1, left), beacon("BeaconRight", 1, right) }
end

--- Puts a flat shape that is read from +z on both flanks, `x` from the middle, the right way round on each.
function fittings.on_flanks(shape, x, y, z)
  return {
    shapes.group { shape, turn = { 0, 90, 0 }, at = { x, y, z } },
    shapes.group { shape, turn = { 0, -90, 0 }, at = { -x, y, z } },
  }
end

return fittings
