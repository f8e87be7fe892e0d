-- The detail pictures that the transforming robots wear over their colours: by robot look, a body one and a head
-- one. A picture darkens what it lies on: its white leaves a colour as it is. Each picture repeats, and lies once over
-- each part of a figure, so a head picture has larger cells than its body picture, to match on the smaller parts.
local paint = require "art.paint"

local SIZE = 64 -- pixels across a picture
local SEAM = "#9AA1AC" -- the line between two plates
local SHADE = "#D3D7DD" -- a band a little darker than the white beside it
local DEEP = "#B9BFC8" -- the darker threads of a weave

local function picture(marks)
  return paint.picture {
    size = { SIZE, SIZE }, tiled = true,
    paint.rectangle { at = { SIZE / 2, SIZE / 2 }, size = { SIZE, SIZE }, color = "#FFFFFF" }, marks,
  }
end

local function seam(from, to, width) return paint.line { width = width or 1.5, color = SEAM, from, to } end

--- Armour plates in rows, each row's joints halfway along those of the next, with a rivet beside each joint.
local function plates(rows)
  local cell, marks = SIZE / rows, {}
  for row = 0, rows do
    local y = row * cell
    marks[#marks + 1] = seam({ 0, y }, { SIZE, y })
    local shift = row % 2 == 1 and cell / 2 or 0
    for column = 0, rows do
      local x = column * cell + shift
      marks[#marks + 1] = seam({ x, y }, { x, y + cell })
      marks[#marks + 1] = paint.circle { at = { x + cell / 6, y + cell / 2 }, radius = cell / 16 + 0.5, color = SEAM }
    end
  end
  return picture(marks)
end

--- Bands that slant across at a half right angle, `bands` of them across the picture.
local function slants(bands)
  local cell, marks = SIZE / bands, {}
  for band = -bands, bands do
    local x = band * cell
    marks[#marks + 1] = paint.polygon {
      color = SHADE, { x, 0 }, { x + cell / 2, 0 }, { x + cell / 2 + SIZE, SIZE }, { x + SIZE, SIZE },
    }
    marks[#marks + 1] = seam({ x, 0 }, { x + SIZE, SIZE }, 1)
  end
  return picture(marks)
end

--- A weave of `cells` squares a side, whose threads run across and down by turns.
local function weave(cells)
  local cell, marks = SIZE / cells, {}
  for row = 0, cells - 1 do
    for column = 0, cells - 1 do
      marks[#marks + 1] = paint.rectangle {
        at = { (column + 0.5) * cell, (row + 0.5) * cell }, size = { cell - 1, cell - 1 }, corner = 1,
        colors = { "#FFFFFF", DEEP }, gradient = (row + column) % 2 == 0 and "Right" or "Down",
      }
    end
  end
  return picture(marks)
end

--- Six-sided plates with flat tops, in `columns` pairs of columns; rows of them are slightly stretched, so that
--- they repeat.
local function hexes(columns)
  local across = SIZE / (2 * columns) -- from one column to the next
  local radius = across / 1.5
  local rows = math.max(1, math.floor(SIZE / (math.sqrt(3) * radius) + 0.5))
  local half = SIZE / rows / 2 -- half a plate's height
  local marks = {}
  for column = -1, 2 * columns do
    for row = -1, rows do
      local x, y = column * across, row * 2 * half + (column % 2) * half
      marks[#marks + 1] = paint.polygon {
        color = SEAM, outline = 1.5, grow = 0.5,
        { x - radius, y }, { x - radius / 2, y - half }, { x + radius / 2, y - half }, { x + radius, y },
        { x + radius / 2, y + half }, { x - radius / 2, y + half },
      }
    end
  end
  return picture(marks)
end

return {
  robot_1 = { body = plates(4), head = plates(2) },
  robot_2 = { body = slants(2), head = slants(1) },
  robot_3 = { body = weave(8), head = weave(4) },
  robot_4 = { body = hexes(2), head = hexes(1) },
}
