-- The puzzle's sprites: plates with tracks, the board, stars, balls and hint marks.

local layout = require "puzzle.layout"
local paint = require "art.paint"

local pictures = {}

local TILE, MIDDLE = 192, { 96, 96 }
pictures.TILE_PIXELS_PER_UNIT = TILE / layout.CELL

local PLATES = {
  sliding = { "#FFB457", "#F07F1A", edge = "#A8500C", track = "#5A2B0A", line = "#FFE2B0" },
  fixed = { "#A9B6CE", "#76849F", edge = "#46526B", track = "#252D42", line = "#DDE6F7" },
  turning = { "#B98BFF", "#8447E6", edge = "#52279B", track = "#2B1459", line = "#EADBFF" },
  start = { "#5BDBFF", "#169BD8", edge = "#0C628F", track = "#083552", line = "#D2F4FF" },
  goal = { "#5BE895", "#1FAE5C", edge = "#12703A", track = "#0A3D21", line = "#D6FFE6" },
}
-- A bend is a quarter circle round one corner of its tile.
local BENDS = {
  DR = { at = { TILE, TILE }, from = 180 }, DL = { at = { 0, TILE }, from = 270 },
  LU = { at = { 0, 0 }, from = 0 }, RU = { at = { TILE, 0 }, from = 90 },
}
local BEND_RADIUS = 48

local function toward(side, distance)
  local step = layout.STEPS[side]
  return { MIDDLE[1] + step[1] * distance, MIDDLE[2] - step[2] * distance }
end

-- The track's stroke. The ball runs from centre to centre, so a bend only rounds the corner at the middle.
local function stroke(sides, width, color)
  local marks, bend = {}, BENDS[sides]
  for side in sides:gmatch(".") do
    marks[#marks + 1] = paint.line {
      toward(side, bend and BEND_RADIUS or 0), toward(side, TILE), width = width, color = color,
    }
  end
  if bend then
    local share = BEND_RADIUS / MIDDLE[1]
    local centre = { MIDDLE[1] + (bend.at[1] - MIDDLE[1]) * share, MIDDLE[2] + (bend.at[2] - MIDDLE[2]) * share }
    marks[#marks + 1] = paint.arc {
      at = centre, radius = BEND_RADIUS, from = bend.from, to = bend.from + 90, width = width, color = color,
    }
  end
  return marks
end

local function bolts(plate)
  local marks = {}
  for _, at in ipairs { { 30, 30 }, { 162, 30 }, { 30, 158 }, { 162, 158 } } do
    marks[#marks + 1] = {
      paint.circle { at = at, radius = 13, color = plate.edge },
      paint.circle { at = at, radius = 9, color = plate.line },
      paint.line { { at[1] - 5, at[2] + 5 }, { at[1] + 5, at[2] - 5 }, width = 4, color = plate.edge },
    }
  end
  return marks
end

local function on_circle(degrees, radius)
  return { MIDDLE[1] + radius * math.cos(math.rad(degrees)), MIDDLE[2] + radius * math.sin(math.rad(degrees)) }
end

-- Four clockwise arrows, one in each corner, so that it looks the same at every turn.
local function turn_arrows(plate)
  local marks = { paint.circle { at = MIDDLE, radius = 90, color = plate.edge .. "70" } }
  for corner = 45, 315, 90 do
    marks[#marks + 1] = {
      paint.arc { at = MIDDLE, radius = 72, from = corner - 15, to = corner + 4, width = 9, color = plate.line },
      paint.polygon {
        on_circle(corner + 2, 58), on_circle(corner + 2, 86), on_circle(corner + 18, 72), color = plate.line,
      },
    }
  end
  return marks
end

local function grip(plate)
  local marks = {}
  for y = 66, 126, 30 do
    marks[#marks + 1] = paint.line { { 62, y }, { 130, y }, width = 11, color = plate.edge .. "80" }
  end
  return marks
end

local function chequers()
  local marks = {}
  for column = 0, 3 do
    for row = 0, 3 do
      local color = (column + row) % 2 == 0 and "#FFFFFF" or "#16213E"
      marks[#marks + 1] = paint.rectangle { at = { 69 + 18 * column, 69 + 18 * row }, size = { 18, 18 }, color = color }
    end
  end
  return marks
end

local function plate_face(kind, plate)
  if kind == "turning" then
    return {
      paint.rectangle { at = MIDDLE, size = { 188, 188 }, corner = 22, color = plate.edge },
      paint.rectangle { at = MIDDLE, size = { 180, 180 }, corner = 19, color = plate[2] },
      turn_arrows(plate),
    }
  end
  return {
    paint.rectangle { at = MIDDLE, size = { 188, 188 }, corner = 22, color = plate.edge },
    paint.rectangle { at = { 96, 91 }, size = { 184, 176 }, corner = 21, colors = { plate[1], plate[2] } },
    paint.rectangle { at = { 96, 91 }, size = { 176, 168 }, corner = 18, outline = 3, color = "#FFFFFF38" },
    kind ~= "sliding" and bolts(plate),
  }
end

local tiles = {}

--- A tile of that kind whose track leaves by those sides.
function pictures.tile(kind, sides)
  local plate, is_end = PLATES[kind], kind == "start" or kind == "goal"
  tiles[kind .. sides] = tiles[kind .. sides] or paint.picture { size = { TILE, TILE },
    plate_face(kind, plate),
    kind == "sliding" and sides == "" and grip(plate),
    is_end and paint.circle { at = MIDDLE, radius = 64, color = plate.line },
    stroke(sides, 76, plate.line),
    stroke(sides, 62, plate.track),
    is_end and paint.circle { at = MIDDLE, radius = 57, color = plate.track },
    kind == "goal" and chequers(),
    kind == "start" and paint.circle { at = MIDDLE, radius = 42, outline = 5, color = plate[1] },
  }
  return tiles[kind .. sides]
end

-- The board is 6.71 units square with a frame of 0.15, at 100 pixels to the unit.
local BOARD, FRAME = 671, 15

local function wells()
  local marks, cell = {}, (BOARD - 2 * FRAME) / layout.CELLS
  for column = 0.5, layout.CELLS do
    for row = 0.5, layout.CELLS do
      marks[#marks + 1] = paint.rectangle {
        at = { FRAME + column * cell, FRAME + row * cell }, size = { cell - 14, cell - 14 }, corner = 18,
        colors = { "#0A1024", "#16213E" },
      }
    end
  end
  return marks
end

pictures.board = paint.picture { size = { BOARD, BOARD },
  paint.rectangle { at = { BOARD / 2, BOARD / 2 }, size = { BOARD, BOARD }, corner = 30, color = "#1C2A52" },
  wells(),
}

local function console_lights()
  local marks = {}
  for index = -2, 2 do
    for _, x in ipairs { 42, 470 } do
      marks[#marks + 1] = paint.circle { at = { x, 256 + index * 40 }, radius = 6, color = "#29C5F6" }
    end
  end
  return marks
end

--- The housing that the board is set in.
pictures.console = paint.picture { size = { 512, 512 },
  paint.rectangle { at = { 256, 266 }, size = { 462, 440 }, corner = 50, blur = 20, color = "#040816A0" },
  paint.rectangle { at = { 256, 262 }, size = { 464, 436 }, corner = 46, color = "#24345F" },
  paint.rectangle { at = { 256, 254 }, size = { 464, 432 }, corner = 46, colors = { "#6A8AE0", "#3F5DB3" } },
  paint.rectangle { at = { 256, 254 }, size = { 456, 424 }, corner = 42, outline = 3, color = "#FFFFFF40" },
  console_lights(),
}

--- A soft pool of light.
pictures.glow = paint.picture { size = { 128, 128 },
  paint.circle { at = { 64, 64 }, radius = 63, colors = { "#FFFFFFFF", "#FFFFFF00" }, gradient = "Outward" },
}

local function star(colors, rim)
  return paint.picture { size = { 160, 160 },
    paint.star { at = { 80, 85 }, radius = 62, inner = 32, grow = 15, color = rim },
    paint.star { at = { 80, 84 }, radius = 60, inner = 30, grow = 7, colors = colors },
  }
end

pictures.star = star({ "#FFF3A0", "#FFC21F" }, "#A8500C")
pictures.empty_star = star({ "#0C1328", "#16213E" }, "#3B5090")

local function ball(light, dark)
  return paint.picture { size = { 96, 96 },
    paint.circle { at = { 48, 48 }, radius = 46, color = "#FFFFFF" },
    paint.circle { at = { 48, 48 }, radius = 41, colors = { light, dark } },
    paint.circle { at = { 36, 32 }, radius = 12, blur = 5, color = "#FFFFFFD0" },
  }
end

pictures.balls = { ball("#FF8075", "#C9251B"), ball("#FF9BE0", "#C42B96"), ball("#FFE680", "#E09A00") }

--- One step of a hint, a cell long and pointing right.
pictures.hint_step = paint.picture { size = { TILE, 96 },
  paint.line { { 26, 48 }, { 130, 48 }, width = 30, color = "#FFFFFF" },
  paint.polygon { { 120, 12 }, { 176, 48 }, { 120, 84 }, grow = 5, color = "#FFFFFF" },
}

local function hand(grow, color)
  return {
    paint.line { { 44, 22 }, { 44, 96 }, width = 24, grow = grow, color = color },
    paint.line { { 20, 88 }, { 46, 122 }, width = 22, grow = grow, color = color },
    paint.rectangle { at = { 72, 104 }, size = { 76, 76 }, corner = 24, grow = grow, color = color },
  }
end

pictures.hand = paint.picture { size = { 124, 152 }, hand(6, "#16213E"), hand(0, "#FFFFFF") }

--- The face of an open level on the level screen.
pictures.open_level = paint.picture { size = { 96, 96 },
  paint.rectangle { at = { 48, 48 }, size = { 96, 96 }, colors = { PLATES.sliding[1], PLATES.sliding[2] } },
}
pictures.closed_level = paint.picture { size = { 96, 96 },
  paint.rectangle { at = { 48, 48 }, size = { 96, 96 }, color = "#24345F" },
}

return pictures
