-- Things to collect or pass through. Each is centred on its origin, faces z and is not solid.
local palette = require "art.palette"
local shapes = require "art.shapes"

local prizes = {}

local star = {}
for corner = 1, 10 do
  local angle, radius = math.rad(36 * corner), corner % 2 == 0 and 0.3 or 0.14
  star[corner] = { radius * math.sin(angle), radius * math.cos(angle) }
end

--- 1 across.
prizes.coin = {
  within = 120,
  mesh = shapes.group {
    glow = 0.45,
    shapes.lathe {
      profile = { { 0.38, -0.04 }, { 0.42, -0.08 }, { 0.5, -0.06 }, { 0.5, 0.06 }, { 0.42, 0.08 }, { 0.38, 0.04 } },
      sides = 12, axis = "z", color = palette.gold,
    },
    shapes.extrusion { outline = star, depth = 0.15, color = "#FFEB8A" },
  },
}

--- 6 across.
prizes.hoop = {
  mesh = shapes.group {
    shapes.torus { radius = 3, thickness = 0.5, sides = 20, rings = 4, axis = "z", color = palette.orange, glow = 0.6 },
    shapes.box {
      size = { 0.5, 0.62, 0.62 }, at = { 0, 2.97, 0 }, copies = 10, spin = { 0, 0, 36 }, color = palette.white,
      glow = 0.8,
    },
  },
}

return prizes
