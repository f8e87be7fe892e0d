-- A lion with a full mane and a tufted tail.
local feline = require "art.animals.feline"
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local COAT, MANE = "#EDB654", "#A5532A"

local function ruff(radius, z, color, twist)
  local lock = shapes.cone { radius = 0.3, height = 0.6, sides = 4, at = { 0, radius, z }, turn = { -15, 0, 0 } }
  return shapes.group {
    shapes.group { lock, copies = 11, spin = { 0, 0, 360 / 11 } }, turn = { 0, 0, twist }, color = color, mottle = 0.06,
  }
end

local mane = {
  ruff(0.62, 0.12, palette.lighter(MANE, 0.1), 0), ruff(0.7, -0.16, MANE, 16),
  parts.blob({ 1.5, 1.6, 1.1 }, { 0, -0.08, -0.2 }, MANE),
}

return {
  coat = COAT, belly = palette.cream,
  torso = { length = 1.6, width = 0.62, height = 0.7, waist = 0.78, rump = 0.84 },
  legs = { length = 0.82, thickness = 0.2, foot_color = palette.lighter(COAT) },
  neck = {
    length = 0.44, thickness = 0.52, lift = 36, features = parts.blob({ 0.74, 0.9, 0.8 }, { 0, -0.06, 0.06 }, MANE),
  },
  head = { size = 0.56, tilt = 2 },
  muzzle = feline.muzzle(0.36, palette.bark, 0.16),
  eyes = feline.eyes(0.23),
  ears = {
    shape = "round", size = { 0.27, 0.28 }, at = { 0.3, 0.33, 0.36 }, turn = { 0, 10, -28 },
    color = COAT, inside = palette.bark,
  },
  features = { feline.whiskers(palette.cream), mane },
  tail = {
    length = 1, thickness = 0.09, lift = -45, curl = 55,
    tip_features = parts.blob({ 0.17, 0.17, 0.28 }, { 0, 0, 0.54 }, MANE),
  },
}
