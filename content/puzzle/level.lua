-- Builds the hidden root of one level from its board.

local layout = require "puzzle.layout"
local pictures = require "puzzle.pictures"

local CELL = layout.CELL
local HALF_BOARD = layout.CELLS * CELL / 2
local ORDER = { board = 1, tile = 2, star = 4, hint = 6 }
local HEADINGS = { R = 0, U = 90, L = 180, D = 270 }
-- The backdrop's colour moves on every ten levels.
local BACKDROPS = { "#14306B", "#0F4A5C", "#3A2270", "#5A1F47" }

local function connection_points(sides)
  local points = {}
  for side in sides:gmatch(".") do
    local step = layout.STEPS[side]
    points[#points + 1] = object {
      name = "connection_point_" .. #points + 1, tag = "connection_point",
      position = { step[1] * CELL / 2, step[2] * CELL / 2, 0 },
      physics2d.CircleCollider { radius = 0.06, isTrigger = true },
      ConnectionPoint {},
    }
  end
  return points
end

--- A star on a tile: what the ball counts as it rolls over, its picture, and the sparkles that take the picture's
--- place when the ball's 3D trigger meets it.
local function star()
  local sparkles = object { name = "StarSparkles", shown = false,
    render.Particles {
      loop = false, rate = 0, burst = 24, speed = { 1, 2.5 }, drag = 2, lifetime = 0.7, size = { 0.15, 0.35 },
      look = "Star", spin = 200, spread = 180, additive = true, palette = { "#FFD23F", "#FFFFFF" },
      sortingOrder = ORDER.star,
    },
  }
  return {
    object { name = "Star", tag = "star-collectable", physics2d.CircleCollider { radius = 0.2, isTrigger = true } },
    object { name = "StarPicture",
      render.Sprite { picture = pictures.star, pixelsPerUnit = 230, sortingOrder = ORDER.star },
      physics.SphereCollider { radius = 0.2, isTrigger = true }, particleScript { particle = sparkles },
      kits.Tween {
        property = "Scale", from = { 1, 1, 1 }, to = { 1.12, 1.12, 1 },
        duration = 0.7, style = "PingPong", ease = "InOutSine",
      },
    },
    sparkles,
  }
end

local function tile(t)
  return object { name = "Tile", tag = "Tile", position = { t.x + HALF_BOARD, t.y - HALF_BOARD, 0 },
    render.Sprite {
      picture = pictures.tile(t.kind, t.sides), pixelsPerUnit = pictures.TILE_PIXELS_PER_UNIT,
      sortingOrder = ORDER.tile,
    },
    physics2d.BoxCollider { size = { CELL - 0.02, CELL - 0.02 } },
    physics2d.Body { kinematic = true, frozen = true },
    Tile {
      type = t.kind, row = t.row, column = t.column,
      isStartTile = t.kind == "start", isGoalTile = t.kind == "goal", isSolid = t.sides == "",
      isFixed = t.kind ~= "sliding", isRotatable = t.kind == "turning",
    },
    connection_points(t.sides),
    t.star and star(),
  }
end

local function hint(route, start)
  local holder, x, y = object { name = "Hint", Hint {} }, start.x, start.y
  for side in route:gmatch(".") do
    local dx, dy = layout.STEPS[side][1] * CELL, layout.STEPS[side][2] * CELL
    holder[#holder + 1] = object {
      name = "Step", position = { x + dx / 2, y + dy / 2, 0 }, rotation = { 0, 0, HEADINGS[side] },
      render.Sprite {
        picture = pictures.hint_step, pixelsPerUnit = pictures.TILE_PIXELS_PER_UNIT, sortingOrder = ORDER.hint,
      },
    }
    x, y = x + dx, y + dy
  end
  return holder
end

return function(number, board)
  local tiles, start = layout.read(board)
  local pixels = CELL * layout.PIXELS_PER_UNIT
  -- The cell triggers are placed before the fit, so "Tiles" already stands where the fit will put it.
  local holder = object { name = "Tiles", position = { -HALF_BOARD, HALF_BOARD, 0 },
    Board { mapSize = { layout.CELLS, layout.CELLS }, tileSize = { pixels, pixels } },
  }
  for _, t in ipairs(tiles) do holder[#holder + 1] = tile(t) end

  return object { name = "Level " .. number, shown = false,
    LevelLoader { cameraColor = BACKDROPS[(number - 1) // 10 + 1] },
    object { name = "board-image", render.Sprite { picture = pictures.board, sortingOrder = ORDER.board } },
    object { name = "Cells", tag = "Board" },
    holder,
    hint(board.route, start),
  }
end
