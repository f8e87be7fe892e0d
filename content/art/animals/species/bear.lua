-- A brown bear with a shoulder hump and a pale bib.
local palette = require "art.palette"
local parts = require "art.animals.parts"

local COAT, PALE = "#8B5A38", "#DDB584"

return {
  coat = COAT, belly = palette.mix(COAT, PALE, 0.55),
  torso = {
    length = 1.6, width = 0.95, height = 0.98, rump = 1, waist = 1, chest = 0.94,
    features = parts.blob({ 0.66, 0.55, 0.75 }, { 0, 0.3, 0.33 }, COAT),
  },
  legs = { length = 0.8, thickness = 0.31, muscle = 1.25, foot_color = palette.darker(COAT), toes = palette.cream },
  neck = { length = 0.42, thickness = 0.68, top = 0.54, lift = 16 },
  head = { size = 0.66, tilt = 6 },
  muzzle = { length = 0.4, width = 0.48, height = 0.3, y = -0.11, color = PALE, nose = palette.black, fangs = 0.11 },
  eyes = { at = { 0.23, 0.16, 0.69 }, yaw = 24, size = 0.2 },
  ears = {
    shape = "round", size = { 0.32, 0.33 }, at = { 0.3, 0.32, 0.12 }, turn = { 0, 10, -28 },
    color = COAT, inside = PALE,
  },
  tail = { length = 0.14, thickness = 0.2, lift = 0, middle = 1, tip = 0.8 },
}
