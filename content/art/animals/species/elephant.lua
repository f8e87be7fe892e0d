-- An elephant with tusks, great ears and a trunk of two joints.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local HIDE = "#9AA3B8"

local function trunk_piece(sections) return shapes.group { parts.tube(sections, HIDE), turn = { 90, 0, 0 } } end

local tusk = parts.horn({
  { 0.25, -0.22, 0.55 }, { 0.32, -0.48, 0.8 }, { 0.33, -0.52, 1.05 }, { 0.3, -0.4, 1.27 },
}, 0.07, palette.cream)

return {
  coat = HIDE,
  torso = { length = 2.7, width = 1.7, height = 1.75, rump = 0.98, waist = 1.02 },
  legs = {
    length = 1.55, thickness = 0.56, muscle = 1.1, spread = 0.29,
    foot_color = palette.darker(HIDE, 0.1), toes = palette.cream,
  },
  neck = { length = 0.55, thickness = 1.15, lift = 28 },
  head = { size = 1.25, tilt = 0, grazing = 14 },
  muzzle = { length = 0.16, width = 0.5, height = 0.36, y = -0.1, color = HIDE },
  eyes = { at = { 0.32, 0.14, 0.64 }, yaw = 42, size = 0.19 },
  ears = {
    shape = "round", size = { 1.1, 0.9 }, at = { 0.38, 0, 0.12 }, turn = { 0, 28, -90 },
    color = HIDE, inside = palette.mix(HIDE, palette.pink, 0.55),
  },
  features = parts.pair(tusk),
  trunk = {
    at = { 0, -0.02, 0.68 },
    mesh = trunk_piece {
      { -0.2, 0.1, 0.08, -0.08 }, { 0, 0.18, 0.18 }, { 0.3, 0.15, 0.15, 0.1 }, { 0.68, 0.125, 0.125, 0.12 },
    },
    tip_at = { 0, -0.62, 0.12 },
    tip_mesh = trunk_piece {
      { -0.06, 0.12, 0.12 }, { 0.35, 0.1, 0.1, 0.02 }, { 0.58, 0.085, 0.09, 0.12 }, { 0.66, 0.09, 0.09, 0.22 },
    },
  },
  tail = {
    length = 1, thickness = 0.12, lift = -58, curl = -22,
    tip_features = parts.blob({ 0.16, 0.16, 0.3 }, { 0, 0, 0.54 }, palette.slate),
  },
}
