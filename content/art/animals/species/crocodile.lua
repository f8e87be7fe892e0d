-- A crocodile with a ridged back and a grin full of teeth.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local HIDE, RIDGE, BELLY = "#56A04C", "#2F6F3C", "#E4DD9A"

--- A row of plates that starts at `at` and goes on by `step`.
local function ridge(size, at, count, step)
  return shapes.cone {
    radius = size, height = size * 1.5, sides = 4, at = at, copies = count, step = step, color = RIDGE,
  }
end

local function teeth(at, length)
  return parts.pair { shapes.group { parts.tooth(at, length), copies = 5, step = { -0.022, 0, 0.27 } } }
end

return {
  coat = HIDE, belly = BELLY,
  torso = {
    length = 1.5, width = 0.74, height = 0.42, waist = 1, rump = 0.88, chest = 0.95,
    features = {
      ridge(0.1, { 0, 0.24, -0.55 }, 6, { 0, 0, 0.22 }),
      parts.pair { ridge(0.08, { 0.2, 0.2, -0.44 }, 5, { 0, 0, 0.22 }) },
    },
  },
  legs = { length = 0.32, thickness = 0.17, spread = 0.5, muscle = 1.1, foot_color = HIDE, toes = palette.cream },
  neck = { length = 0.32, thickness = 0.42, top = 0.38, lift = 8, height = 0 },
  head = { size = 0.46, tilt = -3, grazing = 8 },
  muzzle = {
    length = 1.5, width = 0.84, height = 0.36, y = 0, taper = 0.76, color = HIDE, chin = BELLY, nostrils = RIDGE,
    jaw = teeth({ 0.3, -0.03, 0.5 }, -0.13),
  },
  eyes = { at = { 0.27, 0.5, 0.46 }, yaw = 30, size = 0.27, color = palette.yellow },
  features = {
    parts.pair {
      parts.blob({ 0.38, 0.42, 0.42 }, { 0.24, 0.47, 0.3 }, HIDE),
      parts.blob({ 0.2, 0.2, 0.24 }, { 0.13, 0.1, 1.93 }, HIDE),
    },
    teeth({ 0.4, -0.1, 0.82 }, 0.2),
  },
  tail = {
    length = 1.6, thickness = 0.38, lift = -7, curl = 2, middle = 0.66, tip = 0.14, height = 0.04, rise = 0.15,
    features = ridge(0.09, { 0, 0.21, 0.1 }, 4, { 0, -0.014, 0.2 }),
    tip_features = ridge(0.07, { 0, 0.14, 0.08 }, 4, { 0, -0.024, 0.19 }),
  },
}
