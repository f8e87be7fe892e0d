-- The town of the city rescue.
local kit = require "art.city"
local map = require "rescue.worlds.map"
local measures = require "art.city.measures"
local shapes = require "art.shapes"

local MAP_COLORS = { park = map.GREEN, houses = map.GREEN, water = map.WATER }

local function plan(city)
  local drawn = {
    shapes.tile { size = city.size, color = map.ROAD },
    shapes.tile { size = { 900, 300 }, at = { 0, 0, -city.size[2] / 2 - 177 }, color = map.WATER },
  }
  for _, block in ipairs(city.blocks) do
    table.insert(drawn, shapes.tile {
      size = { measures.BLOCK, measures.BLOCK }, at = { block.center[1], 1, block.center[3] },
      color = MAP_COLORS[block.kind] or map.BUILT,
    })
  end
  return map.object(drawn)
end

return function()
  local city = kit.build { coast = "south" }
  return { city.object, plan(city) }
end
