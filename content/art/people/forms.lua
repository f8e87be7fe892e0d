-- The few forms that all figures are modelled from.
local lists = require "art.lists"
local shapes = require "art.shapes"

local forms = {}

-- Cross-sections with a flat front and back, on which faces and badges can lie.
local EIGHT_SIDED = {
  { 0.66, 1 }, { 1, 0.5 }, { 1, -0.5 }, { 0.66, -1 }, { -0.66, -1 }, { -1, -0.5 }, { -1, 0.5 }, { -0.66, 1 },
}
local SIX_SIDED = { { 0.58, 1 }, { 1.08, 0 }, { 0.58, -1 }, { -0.58, -1 }, { -1.08, 0 }, { -0.58, 1 } }
local FOUR_SIDED = { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } }

local function lofter(section)
  return function(spec)
    local loft = lists.with(spec)
    for i, ring in ipairs(spec) do
      local y, width, depth, shift = ring[1], ring[2], ring[3] or ring[2], ring[4] or 0
      loft[i] = {}
      for corner, point in ipairs(section) do
        loft[i][corner] = { point[1] * width, y, point[2] * depth + shift }
      end
    end
    return shapes.loft(loft)
  end
end

-- Skins over level rings { y, half width, half depth, forward shift }, from the lowest up.
forms.trunk = lofter(EIGHT_SIDED)
forms.limb = lofter(SIX_SIDED)
forms.block = lofter(FOUR_SIDED)

--- A flat rectangle facing forward; one off the middle gets its twin on the other side.
function forms.patch(color, at, size, more)
  local mirror = at[1] ~= 0 and "x" or nil
  return shapes.panel(lists.with({ color = color, at = at, size = size, mirror = mirror }, more))
end

--- A flat outline { { x, y }, ... } facing forward at a depth, given anticlockwise with x to the right.
function forms.badge(color, z, outline, more)
  local face = lists.with({ color = color }, more)
  for i, point in ipairs(outline) do
    face[i] = { point[1], point[2], z }
  end
  return shapes.face(face)
end

--- A half-closed hand with its thumb to the front; it suits either side.
function forms.hand(color, size)
  return shapes.group {
    color = color,
    scale = size or 1,
    forms.limb { { -0.125, 0.024, 0.034 }, { -0.09, 0.036, 0.05 }, { -0.03, 0.032, 0.048 }, { 0.01, 0.026, 0.03 } },
    shapes.beam { from = { 0, -0.02, 0.03 }, to = { 0, -0.075, 0.072 }, thickness = 0.032, taper = 0.8 },
  }
end

--- A shoe on its sole, round the ankle.
function forms.shoe(color, sole, width)
  return shapes.group {
    scale = { width or 1, 1, 1 },
    forms.limb {
      color = color,
      { -0.058, 0.058, 0.128, 0.052 }, { -0.02, 0.056, 0.118, 0.046 }, { 0.03, 0.046, 0.056, -0.004 },
    },
    forms.limb { color = sole, { -0.08, 0.061, 0.132, 0.052 }, { -0.056, 0.061, 0.132, 0.052 } },
  }
end

return forms
