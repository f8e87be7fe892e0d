-- Plays the puzzle's board: reads the tiles, finds the shortest solution by search, and makes its moves by touch.

local player = {}

local CELLS, CELL = 4, 1.28
local STEPS = { U = { 0, 1 }, D = { 0, -1 }, L = { -1, 0 }, R = { 1, 0 } }
local SIDES = { "D", "L", "R", "U" }
local OPPOSITE = { U = "D", D = "U", L = "R", R = "L" }
local CLOCKWISE = { U = "R", R = "D", D = "L", L = "U" }
local FREE = "."

-- Cells count from 1 at the top left, row by row.

function player.centre(cell)
  local column, row = (cell - 1) % CELLS, (cell - 1) // CELLS
  return vec((column - (CELLS - 1) / 2) * CELL, ((CELLS - 1) / 2 - row) * CELL, 0)
end

local function cell_at(position)
  local column, row = math.floor(position.x / CELL + CELLS / 2), math.floor(CELLS / 2 - position.y / CELL)
  if column < 0 or column >= CELLS or row < 0 or row >= CELLS then return nil end
  return row * CELLS + column + 1
end

local NEIGHBOURS = {}
for cell = 1, CELLS * CELLS do
  NEIGHBOURS[cell] = {}
  for side, step in pairs(STEPS) do NEIGHBOURS[cell][side] = cell_at(player.centre(cell) + vec(step) * CELL) end
end

local function side_of(direction)
  for side, step in pairs(STEPS) do
    if direction:normalized():dot(step) > 0.9 then return side end
  end
end

-- A board is a string with one letter for each cell; `kinds` says what each letter is.
local kinds, letters = {}, {}

local function letter_for(role, sides, star)
  table.sort(sides)
  local key = role .. table.concat(sides) .. tostring(star)
  if not letters[key] then
    letters[key] = string.char(string.byte("A") + #kinds)
    kinds[#kinds + 1] = key
    kinds[letters[key]] = { role = role, sides = sides, star = star }
  end
  return letters[key]
end

local function role_of(tile)
  if tile.isStartTile then return "start" end
  if tile.isGoalTile then return "goal" end
  if tile.isRotatable then return "turning" end
  return tile.isFixed and "fixed" or "sliding"
end

--- The board as it lies now, and the cell of its start.
function player.read()
  local cells, start = {}, nil
  for cell = 1, CELLS * CELLS do cells[cell] = FREE end
  for _, tile in ipairs(components "Tile") do
    local sides, position = {}, tile.object.position
    for _, point in ipairs(components("ConnectionPoint", tile.object)) do
      sides[#sides + 1] = side_of(point.object.position - position)
    end
    cells[cell_at(position)] = letter_for(role_of(tile), sides, tile:find "Star" ~= nil)
    if tile.isStartTile then start = cell_at(position) end
  end
  return table.concat(cells), start
end

--- The steps from the start to the goal, if the track is whole.
local function route_of(board, cell)
  local side, route = kinds[board:sub(cell, cell)].sides[1], ""
  while true do
    cell, route = NEIGHBOURS[cell][side], route .. side
    local kind = cell and kinds[board:sub(cell, cell)]
    if not kind or (kind.sides[1] ~= OPPOSITE[side] and kind.sides[2] ~= OPPOSITE[side]) then return nil end
    if kind.role == "goal" then return route end
    side = kind.sides[1] == OPPOSITE[side] and kind.sides[2] or kind.sides[1]
  end
end

local function with(board, cell, letter) return board:sub(1, cell - 1) .. letter .. board:sub(cell + 1) end

local function each_move(board, visit)
  for cell = 1, #board do
    local letter = board:sub(cell, cell)
    local kind = kinds[letter]
    if kind and kind.role == "turning" then
      local turned = letter_for(kind.role, { CLOCKWISE[kind.sides[1]], CLOCKWISE[kind.sides[2]] }, kind.star)
      visit(with(board, cell, turned), cell, cell)
    elseif kind and kind.role == "sliding" then
      for _, side in ipairs(SIDES) do
        local to = NEIGHBOURS[cell][side]
        if to and board:sub(to, to) == FREE then visit(with(with(board, cell, FREE), to, letter), cell, to) end
      end
    end
  end
end

--- The shortest solution as a list of { from, to } (the same cell for a turn), and the route that it makes.
function player.solve(board, start)
  local queue, reached_by = { board }, { [board] = {} }
  for _, current in ipairs(queue) do
    local route = route_of(current, start)
    if route then
      local moves = {}
      while current ~= board do
        table.insert(moves, 1, reached_by[current])
        current = reached_by[current].before
      end
      return moves, route
    end
    each_move(current, function(after, from, to)
      if reached_by[after] then return end
      reached_by[after] = { from = from, to = to, before = current }
      queue[#queue + 1] = after
    end)
  end
  error "the board has no solution"
end

--- The screen pixel of a place on the board.
function player.pixel(position)
  local size = screen_size()
  local camera = component("GameManager_RollBall").camera
  local at = size / 2 + position * (size.y / 2 / camera.orthographicSize)
  return { at.x, at.y }
end

function player.move(from, to)
  local first, last = player.pixel(player.centre(from)), player.pixel(player.centre(to))
  if from == to then tap(first) else drag(first, last[1] - first[1], last[2] - first[2], 0.15) end
  wait(0.25)
end

--- The steps that the hint's arrows show.
function player.hinted_route()
  local route = ""
  for _, segment in ipairs(component("Hint").object.children) do route = route .. side_of(segment.right) end
  return route
end

--- Solves the board, waits for the dialog, and gives the moves and the route.
function player.win()
  wait(1)
  local moves, route = player.solve(player.read())
  for _, move in ipairs(moves) do player.move(move.from, move.to) end
  wait_until(function() return find("LvL_Complete").active end, 10, "the ball to arrive")
  return moves, route
end

return player
