-- A zebra with an upright mane.
local head = require "art.animals.head"
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local MUZZLE = { length = 0.85, width = 0.66, height = 0.6, y = -0.02, taper = 0.82, color = palette.white }
MUZZLE.chin, MUZZLE.nostrils = palette.charcoal, palette.black
local NOSE = { { 1.1, 0.31, 0.28, -0.06 }, { 1.38, 0.29, 0.265, -0.07 }, { 1.46, 0.2, 0.18, -0.08 } }

local function bristles(z, color)
  return shapes.box {
    size = { 0.07, 0.2, 0.08 }, taper = { 0.5, 1 }, at = { 0, 0.28, z },
    copies = 5, step = { 0, -0.016, 0.16 }, color = color,
  }
end

local function bands(sections, count, from, to)
  return parts.stripes(sections, {
    count = count, from = from, to = to, width = 0.11, color = palette.black, pointed = true,
  })
end

return {
  coat = palette.white,
  stripes = { color = palette.black, spacing = 0.165, share = 0.55 },
  torso = { length = 1.5, width = 0.62, height = 0.7, rump = 1, waist = 0.96 },
  legs = { length = 1, thickness = 0.14, muscle = 1.7, foot = "hoof", foot_color = palette.charcoal },
  neck = {
    length = 0.76, thickness = 0.48, top = 0.32, lift = 52,
    features = { bristles(0.08, palette.white), bristles(0.16, palette.black) },
  },
  head = { size = 0.38, tilt = 26 },
  muzzle = MUZZLE,
  eyes = { at = { 0.45, 0.15, 0.48 }, yaw = 62, size = 0.27 },
  ears = {
    shape = "leaf", size = { 0.32, 0.6 }, at = { 0.27, 0.33, 0 }, turn = { -15, 20, -16 },
    color = palette.white, inside = palette.charcoal,
  },
  features = {
    bands(head.skull, 2, 0, 0.22), bands(head.muzzle(MUZZLE), 2, 0.76, 0.96),
    parts.tube(NOSE, palette.charcoal),
  },
  tail = {
    length = 0.6, thickness = 0.08, lift = -50, curl = -25, rise = 1.8,
    tip_features = parts.blob({ 0.13, 0.13, 0.36 }, { 0, 0, 0.3 }, palette.black),
  },
}
