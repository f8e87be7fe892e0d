-- Roads, pavements and what stands on them.
local Plot = require "art.city.plot"
local measures = require "art.city.measures"
local palette = require "art.palette"
local shapes = require "art.shapes"

local streets = {}

local ROAD, BLOCK, PAVEMENT, KERB = measures.ROAD, measures.BLOCK, measures.PAVEMENT, measures.KERB
local EDGE = BLOCK / 2
local PAINT, CORNER_CUT, KERBSTONE = 0.02, 1.2, 0.35
local FURNITURE_LINE, WALKING_LINE = EDGE - 0.9, EDGE - 2.3
local ODDMENTS = { "hydrant", "bin", "bench", "bin", "hydrant" }
local STREET_TREES = { "tree", "poplar", "tree", "blossom_tree", "poplar", "autumn_tree" }

local function paint(width, length, x, z, copies, step)
  return shapes.tile { size = { width, length }, at = { x, PAINT, z }, copies = copies, step = step }
end

--- A stretch between two junctions, along z.
local road = shapes.group {
  shapes.tile { size = { ROAD, BLOCK }, color = palette.asphalt },
  shapes.group {
    copies = 2, spin = { 0, 180, 0 }, color = "#E9E9E4",
    paint(0.75, 3, -5.6, EDGE - 2.8, 9, { 1.4, 0, 0 }),
    paint(5.9, 0.45, 3.25, EDGE - 5.6),
    paint(0.16, BLOCK - 10.75, 6.2, 0),
    shapes.group { paint(0.25, 2.6, 0, 2.5, 3, { 0, 0, 5 }), color = palette.yellow },
    shapes.face {
      { -0.15, 0, 0 }, { -0.15, 0, 1.6 }, { -0.55, 0, 1.6 }, { 0, 0, 2.8 }, { 0.55, 0, 1.6 }, { 0.15, 0, 1.6 },
      { 0.15, 0, 0 },
      at = { measures.LANE, PAINT, EDGE - 10.5 },
    },
  },
  shapes.disc { radius = 0.55, sides = 8, at = { -2, PAINT, 3 }, color = palette.darker(palette.asphalt, 0.2) },
}

local junction = shapes.tile { size = { ROAD + 2 * CORNER_CUT, ROAD + 2 * CORNER_CUT }, color = palette.asphalt }

--- A block's ring of pavement with its kerb.
local pavement
do
  local inner, stone, cut = EDGE - PAVEMENT, EDGE - KERBSTONE, EDGE - CORNER_CUT
  local function flags(x, color)
    local size, z = { PAVEMENT, PAVEMENT - KERBSTONE }, (inner + stone) / 2
    return shapes.tile { size = size, at = { x, KERB, z }, copies = 4, step = { 2 * PAVEMENT, 0, 0 }, color = color }
  end
  local kerb = { { -cut, EDGE }, { cut, EDGE }, { EDGE, cut }, { stone, cut }, { cut, stone }, { -cut, stone } }
  pavement = shapes.group {
    copies = 4, spin = { 0, 90, 0 },
    flags(2 - inner, palette.pavement), flags(6 - inner, palette.darker(palette.pavement, 0.04)),
    shapes.face {
      { inner, KERB, inner }, { inner, KERB, stone }, { cut, KERB, stone }, { stone, KERB, cut },
      { stone, KERB, inner },
      color = palette.lighter(palette.pavement, 0.15),
    },
    shapes.slab { outline = kerb, height = KERB, at = { 0, KERB / 2, 0 }, color = palette.white, baseless = true },
  }
end

local tree_bed = shapes.tile {
  size = { 1.3, 1.1 }, at = { 8, KERB + PAINT, FURNITURE_LINE }, mirror = "x", color = palette.grass,
}
local planted_pavement = shapes.group { pavement, shapes.group { tree_bed, copies = 4, spin = { 0, 90, 0 } } }

local function furnish_side(plot, yaw, open, tree)
  local function stand(name, along, facing, scale)
    local x, z = Plot.turned(along, FURNITURE_LINE, yaw)
    plot:prop(name, x, z, yaw + (facing or 0), scale)
  end
  stand("traffic_light", EDGE - 5, -90)
  stand("lamp", 5 - EDGE)
  if open then
    if yaw == 90 then stand("bus_stop", -9) end
    return
  end
  stand("lamp", 0)
  stand(tree, -8, plot:random(360), 0.85)
  stand(tree, 8, plot:random(360), 0.85)
  stand(plot:choose(ODDMENTS), plot:choose { -11.5, -4, 4, 11.5 })
end

--- Lays the pavement round a block, with its floor, furniture and walking spots.
function streets.pavement(plot, block)
  plot:surface(block.open and pavement or planted_pavement)
  if not block.hollow then plot:floor("ground", 0, 0, BLOCK, BLOCK, KERB) end
  local tree = plot:choose(STREET_TREES)
  for yaw = 0, 270, 90 do
    furnish_side(plot, yaw, block.open, tree)
    if block.hollow then
      local x, z = Plot.turned(0, EDGE - PAVEMENT / 2, yaw)
      local lengthways = yaw % 180 == 0
      plot:floor("ground", x, z, lengthways and BLOCK or PAVEMENT, lengthways and PAVEMENT or BLOCK, KERB)
    end
    for _, along in ipairs { -WALKING_LINE, -6, 6 } do
      local x, z = Plot.turned(along, WALKING_LINE, yaw)
      local spot = { position = plot:world(x, KERB, z), yaw = (yaw + 90) % 360 }
      table.insert(plot.city.pavement, spot)
      table.insert(plot.block.pavement, spot)
    end
  end
end

--- Lays the grid of roads round `columns` by `rows` blocks, centred on the plot.
function streets.roads(plot, columns, rows)
  local width, depth = columns * measures.PITCH, rows * measures.PITCH
  local function x_of(column) return column * measures.PITCH - width / 2 end
  local function z_of(row) return depth / 2 - row * measures.PITCH end
  for column = 0, columns do
    plot:floor("road", x_of(column), 0, ROAD, depth + ROAD, 0)
    for row = 0, rows do
      plot:surface(junction, x_of(column), z_of(row))
      if row < rows then plot:surface(road, x_of(column), z_of(row + 0.5)) end
      if column < columns then plot:surface(road, x_of(column + 0.5), z_of(row), 90) end
    end
  end
  for row = 0, rows do plot:floor("road", 0, z_of(row), width + ROAD, ROAD, 0) end
end

return streets
