-- A floppy-eared dog with a saddle patch and a red collar.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local COAT, PATCH = "#E0A35C", "#8A5430"

local collar = {
  shapes.torus { radius = 0.105, thickness = 0.05, axis = "z", sides = 8, at = { 0, 0, 0.1 }, color = palette.red },
  parts.blob({ 0.06, 0.03, 0.06 }, { 0, -0.135, 0.08 }, palette.yellow),
}

return {
  coat = COAT, belly = palette.white,
  torso = {
    length = 0.72, width = 0.3, height = 0.33, waist = 0.84, rump = 0.88,
    features = parts.blob({ 0.31, 0.23, 0.42 }, { 0, 0.065, -0.04 }, PATCH),
  },
  legs = { length = 0.42, thickness = 0.09, color = palette.white, foot_color = palette.white },
  neck = { length = 0.24, thickness = 0.23, lift = 50, features = collar },
  head = { size = 0.3, tilt = 4 },
  muzzle = {
    length = 0.5, width = 0.5, height = 0.3, y = -0.12, color = palette.white, nose = palette.black,
    jaw = shapes.box {
      size = { 0.2, 0.05, 0.3 }, bevel = 0.02, at = { 0, -0.03, 0.78 }, turn = { 35, 0, 0 }, color = palette.pink,
    },
  },
  eyes = { at = { 0.24, 0.17, 0.68 }, yaw = 24, size = 0.26 },
  features = {
    parts.pair { parts.blob({ 0.16, 0.8, 0.46 }, { 0.56, 0.02, 0.12 }, PATCH, { 0, 0, 14 }) },
    shapes.beam { from = { 0, 0, 0.68 }, to = { 0, 0.27, 0.66 }, thickness = 0.11, color = palette.white },
  },
  tail = {
    length = 0.3, thickness = 0.07, lift = 35, curl = 35, wag = 1.8,
    tip_features = parts.blob({ 0.075, 0.075, 0.12 }, { 0, 0, 0.14 }, palette.white),
  },
}
