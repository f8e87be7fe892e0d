-- Icons that the icon font lacks, for the `picture` of a control.

local paint = require "art.paint"

local pictures = {}

local function finger(x) return paint.rectangle { at = { x, 34 }, size = { 15, 36 }, corner = 7 } end

pictures.fist = paint.picture {
  size = { 96, 96 },
  finger(22), finger(39), finger(56), finger(73),
  paint.polygon { { 15, 56 }, { 81, 56 }, { 68, 86 }, { 28, 86 } },
  paint.rectangle { at = { 34, 57 }, size = { 46, 22 }, corner = 11, erase = true },
  paint.rectangle { at = { 33, 57 }, size = { 42, 16 }, corner = 8 },
}

pictures.boot = paint.picture {
  size = { 96, 96 },
  paint.polygon { grow = 3, { 22, 12 }, { 50, 12 }, { 52, 46 }, { 82, 56 }, { 85, 68 }, { 19, 68 } },
  paint.rectangle { at = { 52, 80 }, size = { 74, 11 }, corner = 4 },
}

return pictures
