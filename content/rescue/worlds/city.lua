-- The town of the city rescue.
local kit = require "art.city"
local map = require "rescue.worlds.map"
local measures = require "art.city.measures"
local model = require "art.model"
local palette = require "art.palette"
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

-- The memorial column at the south side of the plaza.
local PILLAR_PLACE = { 0, measures.KERB, -14 }
local PILLAR_HEIGHT, SHAFT_FOOT = 9, 1.8
local SHAFT = PILLAR_HEIGHT - SHAFT_FOOT - 0.8

local column = shapes.group {
  color = palette.stone,
  shapes.box { size = { 2.4, 0.6, 2.4 }, at = { 0, 0.3, 0 }, bevel = 0.06 },
  shapes.box { size = { 1.6, 1.2, 1.6 }, at = { 0, 1.2, 0 }, bevel = 0.05, color = palette.concrete },
  shapes.cylinder { radius = 0.5, top = 0.42, height = SHAFT, sides = 10, at = { 0, SHAFT_FOOT + SHAFT / 2, 0 } },
  shapes.box { size = { 1.3, 0.35, 1.3 }, at = { 0, PILLAR_HEIGHT - 0.6, 0 }, bevel = 0.05 },
  shapes.sphere { radius = 0.45, at = { 0, PILLAR_HEIGHT, 0 }, color = palette.gold, glow = 0.2 },
}

-- Stands in every level but the first, which plays its crash on a plaza clear of it.
local function pillar()
  return model.part {
    name = "Pillar", mesh = column, position = PILLAR_PLACE, within = 220,
    physics.BoxCollider { size = { 2.4, PILLAR_HEIGHT, 2.4 }, center = { 0, PILLAR_HEIGHT / 2, 0 } },
  }
end

return function()
  local city = kit.build { coast = "south" }
  return { city.object, plan(city), object { name = "Landmarks", OffPillar { pillar = ref "Pillar" }, pillar() } }
end
