-- A slender gazelle with lyre-shaped horns and a dark band along its flank.
local palette = require "art.palette"
local parts = require "art.animals.parts"

local COAT, DARK = "#DE9A52", "#4A3428"

local horn = parts.horn({
  { 0.17, 0.35, 0.25 }, { 0.3, 0.95, 0.2 }, { 0.4, 1.45, 0.08 }, { 0.3, 1.9, 0.25 },
}, 0.1, DARK)

return {
  coat = COAT, belly = palette.white,
  torso = {
    length = 0.92, width = 0.34, height = 0.4, waist = 0.92,
    features = {
      parts.pair { parts.blob({ 0.05, 0.075, 0.6 }, { 0.155, -0.05, 0 }, DARK) },
      parts.blob({ 0.26, 0.3, 0.16 }, { 0, 0, -0.41 }, palette.white),
    },
  },
  legs = { length = 0.74, thickness = 0.065, muscle = 2, foot = "hoof", foot_color = DARK },
  neck = {
    length = 0.52, thickness = 0.22, top = 0.14, lift = 60,
    features = parts.blob({ 0.13, 0.12, 0.5 }, { 0, -0.05, 0.24 }, palette.white),
  },
  head = { size = 0.23, tilt = 14 },
  muzzle = {
    length = 0.62, width = 0.56, height = 0.48, y = -0.06, taper = 0.62,
    color = COAT, chin = palette.white, nose = DARK,
  },
  eyes = { at = { 0.41, 0.13, 0.54 }, yaw = 55, size = 0.33 },
  ears = {
    shape = "leaf", size = { 0.4, 0.8 }, at = { 0.36, 0.25, 0 }, turn = { 0, 0, -58 },
    color = COAT, inside = palette.cream,
  },
  features = parts.pair(horn),
  tail = { length = 0.18, thickness = 0.06, lift = 10, curl = 20, color = DARK, wag = 1.8 },
}
