-- What the cat, the tiger and the lion have in common.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local feline = {}

function feline.muzzle(length, nose, fangs)
  return { length = length, width = 0.5, height = 0.26, y = -0.14, color = palette.white, nose = nose, fangs = fangs }
end

function feline.eyes(size, color) return { at = { 0.24, 0.14, 0.69 }, yaw = 24, size = size, color = color }
  end

function feline.whiskers(color)
  local whiskers = {}
  for index, rise in ipairs { 0.04, -0.08 } do
    whiskers[index] = shapes.beam {
      from = { 0.2, -0.15, 0.74 }, to = { 0.66, -0.14 + rise * 1.3, 0.72 }, thickness = 0.016, color = color,
    }
  end
  return parts.pair(whiskers)
end

--- Stripes on the brow and the cheeks.
function feline.markings(color)
  local function dash(from, to)
    return shapes.beam { from = from, to = to, thickness = 0.075, taper = 0.3, color = color }
  end
  return {
    dash({ 0, 0.44, 0.15 }, { 0, 0.395, 0.58 }),
    parts.pair {
      dash({ 0.15, 0.435, 0.15 }, { 0.13, 0.4, 0.52 }),
      dash({ 0.48, 0.1, 0.08 }, { 0.455, 0.05, 0.47 }), dash({ 0.48, -0.06, 0.08 }, { 0.455, -0.09, 0.47 }),
    },
  }
end

return feline
