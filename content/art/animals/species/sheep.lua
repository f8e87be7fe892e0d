-- A sheep like a cloud, with a dark face.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local SKIN = "#55505F"

local function tuft(radius, at)
  return shapes.sphere { radius = radius, sides = 6, rings = 4, at = at, color = palette.white, mottle = 0.03 }
end

local fleece = {}
for row, z in ipairs { -0.3, -0.1, 0.1, 0.3 } do
  local curl = tuft(0.17, { 0, math.abs(z) > 0.2 and 0.16 or 0.2, z })
  fleece[row] = shapes.group { shapes.group { curl, copies = 6, spin = { 0, 0, 60 } }, turn = { 0, 0, row * 30 } }
end

return {
  coat = palette.white, face = SKIN,
  torso = { length = 0.95, width = 0.6, height = 0.58, waist = 1, features = fleece },
  legs = {
    length = 0.54, thickness = 0.085, spread = 0.25, upper_color = SKIN, foot = "hoof", foot_color = palette.black,
  },
  neck = { length = 0.32, thickness = 0.36, top = 0.27, lift = 38 },
  head = { size = 0.3, tilt = 14 },
  muzzle = { length = 0.42, width = 0.58, height = 0.44, y = -0.08, taper = 0.8, color = SKIN, nose = palette.pink },
  eyes = { at = { 0.33, 0.15, 0.62 }, yaw = 42, size = 0.28 },
  ears = {
    shape = "leaf", size = { 0.42, 0.75 }, at = { 0.4, 0.22, 0.25 }, turn = { 0, 0, -100 },
    color = SKIN, inside = palette.pink,
  },
  features = { tuft(0.28, { 0, 0.48, 0.3 }), parts.pair { tuft(0.27, { 0.24, 0.4, 0.05 }) } },
  tail = { length = 0.16, thickness = 0.14, lift = -20, middle = 1.1, tip = 0.9, wag = 1.6 },
}
