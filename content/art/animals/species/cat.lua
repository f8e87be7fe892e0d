-- A grey tabby with white socks.
local feline = require "art.animals.feline"
local palette = require "art.palette"

local COAT, STRIPE = "#A3ACBF", "#5E677F"

return {
  coat = COAT, belly = palette.white,
  stripes = { color = STRIPE, spacing = 0.085, share = 0.42 },
  torso = { length = 0.48, width = 0.2, height = 0.21 },
  legs = { length = 0.26, thickness = 0.06, foot_color = palette.white },
  neck = { length = 0.13, thickness = 0.15, lift = 45 },
  head = { size = 0.25, tilt = 0 },
  muzzle = feline.muzzle(0.2, palette.pink),
  eyes = feline.eyes(0.29, palette.lime),
  ears = {
    shape = "pointed", size = { 0.42, 0.48 }, at = { 0.27, 0.3, 0.25 }, turn = { 0, 12, -18 },
    color = COAT, inside = palette.pink,
  },
  features = { feline.whiskers(palette.white), feline.markings(STRIPE) },
  tail = { length = 0.38, thickness = 0.05, lift = 45, curl = 45, middle = 1, tip = 1 },
}
