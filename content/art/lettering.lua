-- Flat block capitals for signs and liveries, as shapes.
local shapes = require "art.shapes"

-- Each letter is a few strokes through the points of a grid 4 wide and 6 high, written as digit pairs "xy".
local STROKES = {
  A = "00 04 26 44 40, 02 42", B = "03 33 42 41 30 00 06 36 45 44 33", C = "46 16 05 01 10 40",
  D = "00 06 26 44 42 20 00", E = "46 06 00 40, 03 33", F = "46 06 00, 03 33", G = "46 16 05 01 10 40 43 23",
  H = "00 06, 40 46, 03 43", I = "20 26, 16 36, 10 30", J = "46 41 30 10 01", K = "00 06, 46 13 40, 03 13",
  L = "06 00 40", M = "00 06 23 46 40", N = "00 06 40 46", O = "10 01 05 16 36 45 41 30 10",
  P = "00 06 36 45 44 33 03", Q = "10 01 05 16 36 45 41 30 10, 22 40", R = "00 06 36 45 44 33 03, 23 40",
  S = "46 16 05 04 13 33 42 41 30 00", T = "06 46, 26 20", U = "06 01 10 30 41 46", V = "06 20 46",
  W = "06 00 23 40 46", X = "00 46, 06 40", Y = "06 23 46, 23 20", Z = "06 46 00 40",
  ["0"] = "10 01 05 16 36 45 41 30 10", ["1"] = "15 26 20, 10 30", ["2"] = "05 16 36 45 44 00 40",
  ["3"] = "06 36 45 44 33 13, 33 42 41 30 00", ["4"] = "30 36 02 42", ["5"] = "46 06 04 34 43 41 30 00",
  ["6"] = "36 16 05 01 10 30 41 42 33 03", ["7"] = "06 46 10", ["9"] = "10 30 41 45 36 16 05 04 13 43",
  ["8"] = "13 04 05 16 36 45 44 33 13 02 01 10 30 41 42 33",
}
local GRID_HEIGHT, ADVANCE, WEIGHT = 7.2, 6, 1.2

--- A rectangle along one stretch of a stroke, reaching a little past both ends to close the joints.
local function stretch(x1, y1, x2, y2)
  local half = WEIGHT / 2 / math.sqrt((x2 - x1) ^ 2 + (y2 - y1) ^ 2)
  local nx, ny = (y1 - y2) * half, (x2 - x1) * half
  local reach = (x1 == x2 or y1 == y2) and 0.8 or 0.3
  local dx, dy = ny * reach, -nx * reach
  return shapes.face {
    { x1 - dx - nx, y1 - dy - ny, 0 }, { x2 + dx - nx, y2 + dy - ny, 0 },
    { x2 + dx + nx, y2 + dy + ny, 0 }, { x1 - dx + nx, y1 - dy + ny, 0 },
  }
end

local glyphs = {}

local function glyph(letter)
  if glyphs[letter] then return glyphs[letter] end
  local parts = {}
  for stroke in assert(STROKES[letter], "no lettering for " .. letter):gmatch("[^,]+") do
    local last_x, last_y
    for column, row in stroke:gmatch("(%d)(%d)") do
      local x, y = 2 - tonumber(column), tonumber(row) - 3 -- seen from +z, x runs to the left
      if last_x then parts[#parts + 1] = stretch(last_x, last_y, x, y) end
      last_x, last_y = x, y
    end
  end
  glyphs[letter] = shapes.group(parts)
  return glyphs[letter]
end

--- text (A to Z, digits and spaces); height; at, turn, color. Centred and read from +z; a letter is 0.83 heights wide.
return function(spec)
  local size = spec.height / GRID_HEIGHT
  local line = { scale = size, at = spec.at, turn = spec.turn, color = spec.color }
  for index = 1, #spec.text do
    local letter = spec.text:sub(index, index)
    local x = ((#spec.text + 1) / 2 - index) * ADVANCE
    line[index] = letter ~= " " and shapes.group { glyph(letter), at = { x, 0, 0 } }
  end
  return shapes.group(line)
end
