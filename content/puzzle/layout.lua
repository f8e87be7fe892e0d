-- Reads the text of a board (see boards.lua) and knows where its cells lie.

local layout = { CELLS = 4, CELL = 1.28, PIXELS_PER_UNIT = 100 }

layout.STEPS = { U = { 0, 1 }, D = { 0, -1 }, L = { -1, 0 }, R = { 1, 0 } }

local SIDES = {
  ["■"] = "", ["─"] = "LR", ["│"] = "DU", ["┌"] = "DR", ["┐"] = "DL", ["└"] = "RU", ["┘"] = "LU",
  ["↑"] = "U", ["↓"] = "D", ["←"] = "L", ["→"] = "R",
}
local KINDS = { S = "start", G = "goal", ["#"] = "fixed", o = "turning", [""] = "sliding" }

local function read_tile(word, column, row)
  local role, glyph, mark, star = word:match("^([SG]?)(" .. utf8.charpattern .. ")([#o]?)(%*?)$")
  return {
    sides = SIDES[glyph] or error("unknown tile " .. word),
    kind = KINDS[role .. mark],
    star = star ~= "",
    column = column,
    row = row,
    -- From the middle of the board.
    x = (column - (layout.CELLS + 1) / 2) * layout.CELL,
    y = ((layout.CELLS + 1) / 2 - row) * layout.CELL,
  }
end

--- The board's tiles in reading order, and its start tile.
function layout.read(board)
  local tiles, start = {}, nil
  for row, line in ipairs(board) do
    local column = 0
    for word in line:gmatch("[^ ]+") do
      column = column + 1
      if word ~= "·" then tiles[#tiles + 1] = read_tile(word, column, row) end
      if word:sub(1, 1) == "S" then start = tiles[#tiles] end
    end
  end
  return tiles, start
end

return layout
