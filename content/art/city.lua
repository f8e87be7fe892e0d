-- Builds a city from a small map; see docs/city.md.
local BLOCKS = require "art.city.blocks"
local Plot = require "art.city.plot"
local lists = require "art.lists"
local measures = require "art.city.measures"
local network = require "art.city.network"
local streets = require "art.city.streets"
local surround = require "art.city.surround"

local kit = {}

--- A town with a block of every kind.
kit.TOWN = {
  "RASOI",
  "SODAP",
  "HDZDS",
  "ASDOW",
  "RPSCA",
}

local function with_defaults(asked)
  local options = lists.with({ map = kit.TOWN, origin = { 0, 0, 0 }, seed = 1, walls = true, variants = {} }, asked)
  options.buildings = lists.with({ name = "Building", layer = "Building" }, asked.buildings)
  options.ground = lists.with({ name = "Ground" }, asked.ground)
  options.road = lists.with(lists.with(options.ground, { name = "Road" }), asked.road)
  options.water = lists.with({ name = "Water", tag = "Water", layer = "Water" }, asked.water)
  options.props = asked.props or {}
  return options
end

local function add_block(city, options, column, row)
  local letter = options.map[row]:sub(column, column)
  local block = BLOCKS[letter] or error(("the city map has an unknown block %q in row %d"):format(letter, row))
  local x, z = (column - (city.columns + 1) / 2) * measures.PITCH, ((city.rows + 1) / 2 - row) * measures.PITCH
  local plot = Plot.new(city, options, ("Block %d %d"):format(column, row), x, z)
  plot.block = { kind = block.kind, center = plot:world(0, measures.KERB, 0), places = {}, pavement = {} }
  table.insert(city.blocks, plot.block)
  streets.pavement(plot, block)
  block.fill(plot)
end

function kit.build(asked)
  local options = with_defaults(asked or {})
  local columns, rows = #options.map[1], #options.map
  local width, depth = columns * measures.PITCH + measures.ROAD, rows * measures.PITCH + measures.ROAD
  local city = {
    object = object { name = options.name or "City", position = options.origin, static = true },
    columns = columns, rows = rows, size = { width, depth }, blocks = {}, buildings = {}, pavement = {}, places = {},
    water = {},
  }
  -- Kept out of the table itself, which stays plain data that a playtest script can read.
  local lookups = {}
  function lookups.block(column, row) return city.blocks[(row - 1) * columns + column] end
  function lookups.junction(column, row) return city.junctions[(row - 1) * (columns + 1) + column] end
  setmetatable(city, { __index = lookups })

  network.build(city, options.origin)
  streets.roads(Plot.new(city, options, "Roads", 0, 0), columns, rows)
  for row, letters in ipairs(options.map) do
    assert(#letters == columns, "the rows of a city map must be equally long")
    for column = 1, columns do add_block(city, options, column, row) end
  end
  surround(Plot.new(city, options, "Surround", 0, 0), width, depth)
  return city
end

return kit
