-- Shapes that animals are made of: rounded tubes with stripes, ears, horns and teeth.
local palette = require "art.palette"
local shapes = require "art.shapes"

local parts = {}

local SIDES = 8
local FLAT_TO_CORNER = 1 / math.cos(math.pi / SIDES)
local STRIPE_LIFT = 1.035

-- A tube runs along z through sections { z, half width, half height, y }.

local function section_at(sections, z)
  local index = 2
  while index < #sections and sections[index][1] < z do index = index + 1 end
  local from, to = sections[index - 1], sections[index]
  local share = (z - from[1]) / (to[1] - from[1])
  local function mix(field) return (from[field] or 0) * (1 - share) + (to[field] or 0) * share end
  return mix(2), mix(3), mix(4)
end

--- The corners of a tube's outline. `z_at` gives each corner's z from its height, which runs from -1 to 1.
local function ring(sections, z_at, lift)
  local points = {}
  for corner = 1, SIDES do
    local angle = 2 * math.pi * (corner - 0.5) / SIDES
    local across, up = math.sin(angle) * FLAT_TO_CORNER, math.cos(angle) * FLAT_TO_CORNER
    local z, sunk = z_at(up)
    local width, height, y = section_at(sections, z)
    local scale = sunk and 0.9 or lift
    points[corner] = { across * width * scale, y + up * height * scale, z }
  end
  return points
end

function parts.tube(sections, color)
  local rings = { color = color }
  for index, section in ipairs(sections) do
    rings[index] = ring(sections, function() return section[1] end, 1)
  end
  return shapes.loft(rings)
end

--- Stripes round a tube: { count, from, to (along z), width, color, slant, pointed (they end above the belly) }.
function parts.stripes(sections, style)
  local bands = {}
  for index = 1, style.count do
    local share = style.count > 1 and (index - 1) / (style.count - 1) or 0.5
    local middle = style.from + (style.to - style.from) * share
    local function edge(side)
      return ring(sections, function(up)
        local breadth = style.pointed and math.max(0.05, (up + 0.6) / 1.6) or 1
        local slant = (style.slant or 0) * (1 - 2 * share) * up
        return middle + slant + side * breadth * style.width / 2, style.pointed and up < -0.7
      end, STRIPE_LIFT)
    end
    bands[index] = shapes.loft { edge(-1), edge(1), color = style.color }
  end
  return bands
end

--- An egg of the given { width, height, depth }.
function parts.blob(size, at, color, turn)
  return shapes.sphere { radius = 0.5, sides = 8, rings = 4, scale = size, at = at, color = color, turn = turn }
end

--- Both sides' copies of the shapes given for the right.
function parts.pair(list)
  return shapes.group { list, mirror = "x" }
end

local EAR_OUTLINES = {
  pointed = { { -0.5, 0 }, { -0.3, 0.6 }, { 0, 1 }, { 0.3, 0.6 }, { 0.5, 0 } },
  round = { { -0.35, 0 }, { -0.52, 0.45 }, { -0.28, 0.92 }, { 0.28, 0.92 }, { 0.52, 0.45 }, { 0.35, 0 } },
  leaf = { { -0.2, 0 }, { -0.5, 0.45 }, { 0, 1 }, { 0.5, 0.45 }, { 0.2, 0 } },
}

--- Both ears: { shape = "pointed", "round" or "leaf", size = { width, length }, at, turn, color, inside }.
function parts.ears(ear)
  local outline, width, length = EAR_OUTLINES[ear.shape], ear.size[1], ear.size[2]
  local function flap(share, z, color)
    return shapes.extrusion {
      outline = outline, depth = 0.09, scale = { width * share, length * share, 1 },
      at = { 0, length * (1 - share) * 0.4, z }, color = color,
    }
  end
  return shapes.group {
    flap(1, 0, ear.color), ear.inside and flap(0.62, 0.02, ear.inside) or false,
    at = ear.at, turn = ear.turn, mirror = "x",
  }
end

--- A horn or a tusk that tapers to a point through the listed points.
function parts.horn(points, radius, color)
  local pieces = {}
  for index = 1, #points - 1 do
    local function radius_at(step) return radius * math.sqrt(1.02 - (step - 1) / (#points - 1)) end
    pieces[index] = shapes.rod {
      from = points[index], to = points[index + 1], radius = radius_at(index), top = radius_at(index + 1),
      color = color,
    }
  end
  return pieces
end

--- A tooth that hangs from `at`; a negative length stands on it.
function parts.tooth(at, length)
  local tip = { at[1], at[2] - length, at[3] }
  return shapes.rod { from = at, to = tip, radius = math.abs(length) * 0.35, top = 0, sides = 4, color = palette.white }
end

return parts
