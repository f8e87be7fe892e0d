-- A tiger with a white ruff.
local feline = require "art.animals.feline"
local palette = require "art.palette"
local parts = require "art.animals.parts"

local COAT = "#F58A26"

return {
  coat = COAT, belly = palette.white,
  stripes = { color = palette.black, spacing = 0.2, share = 0.42 },
  torso = { length = 1.65, width = 0.62, height = 0.68, waist = 0.86, rump = 0.9 },
  legs = { length = 0.8, thickness = 0.2, foot_color = palette.white },
  neck = { length = 0.4, thickness = 0.52, lift = 28 },
  head = { size = 0.58, tilt = 2 },
  muzzle = feline.muzzle(0.32, palette.coral, 0.16),
  eyes = feline.eyes(0.24, palette.lamp),
  ears = {
    shape = "round", size = { 0.3, 0.32 }, at = { 0.3, 0.32, 0.15 }, turn = { 0, 10, -25 },
    color = palette.black, inside = palette.white,
  },
  features = {
    feline.whiskers(palette.white), feline.markings(palette.black),
    parts.pair { parts.blob({ 0.5, 0.34, 0.5 }, { 0.35, -0.25, 0.3 }, palette.white, { 0, 0, -20 }) },
  },
  tail = { length = 1.05, thickness = 0.12, lift = -35, curl = 55, middle = 1, tip = 0.95 },
}
