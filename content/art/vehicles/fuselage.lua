-- The rounded body of anything that flies.
local shapes = require "art.shapes"

local SIDES = 10

--- A skin over the listed sections { z, half width, bottom y, top y }; also takes color.
return function(spec)
  local rings = { color = spec.color }
  for index, section in ipairs(spec) do
    local z, half, bottom, top = table.unpack(section)
    local ring = {}
    for side = 1, SIDES do
      local angle = 2 * math.pi * (side + 0.5) / SIDES
      ring[side] = { half * math.sin(angle), (top + bottom + (top - bottom) * math.cos(angle)) / 2, z }
    end
    rings[index] = ring
  end
  return shapes.loft(rings)
end
