-- The animal reserve: a savannah with dirt tracks, two lakes, herds, and the animal hospital by its gate.
local animal = require "art.animals.animal"
local buildings = require "art.city.buildings"
local ground = require "rescue.ground"
local lettering = require "art.lettering"
local map = require "rescue.worlds.map"
local model = require "art.model"
local palette = require "art.palette"
local plan = require "rescue.worlds.reserve_plan"
local props = require "art.props"
local shapes = require "art.shapes"
local sites = require "rescue.sites"

local SAVANNAH, DIRT = plan.colors.savannah, plan.colors.dirt
local TRACK_WIDTH, CLEARING, HOSPITAL_GROUNDS, SHORE = 9, 15, 34, 3
local PLANTS = {
  { "acacia", count = 150, clear = 9 }, { "tree", count = 40, clear = 9 }, { "bush", count = 130, clear = 6.5 },
  { "boulder", count = 26, clear = 11 }, { "rock", count = 50, clear = 8 }, { "grass_tuft", count = 420, clear = 5 },
}
local HERDS = {
  { "elephant", { 14, 26 }, 2 }, { "zebra", { -38, 58 }, 3 }, { "gazelle", { 42, -42 }, 3 },
  { "zebra", { -52, -56 }, 2 }, { "gazelle", { -92, -8 }, 3 }, { "elephant", { 78, 34 }, 1 },
}

--- Every straight piece of track as { from, to }, and the sites' clearings.
local function legs_and_clearings()
  local legs, clearings = {}, {}
  for _, track in ipairs(plan.tracks) do
    for index = 2, #track do table.insert(legs, { track[index - 1], track[index] }) end
  end
  for _, row in ipairs(sites.animal.rows) do
    local site = sites[row]
    table.insert(legs, { site.out[#site.out], site.park })
    table.insert(clearings, site.casualty)
    if site.drop then
      table.insert(legs, site.way_back)
      table.insert(clearings, site.drop)
    end
  end
  return legs, clearings
end

local LEGS, CLEARINGS = legs_and_clearings()

local function disc(place, radius, height, color)
  return shapes.disc { radius = radius, sides = 18, at = ground.position(place, height), color = color }
end

local function tracks(height, color)
  local drawn = { color = color }
  for _, leg in ipairs(LEGS) do
    local length, bearing = ground.distance(leg[1], leg[2]), ground.bearing(leg[1], leg[2])
    table.insert(drawn, shapes.tile {
      size = { TRACK_WIDTH, length }, turn = { 0, bearing, 0 },
      at = ground.position(ground.toward(leg[1], bearing, length / 2), height),
    })
    table.insert(drawn, disc(leg[2], TRACK_WIDTH * 0.75, height))
  end
  return shapes.group(drawn)
end

local function land()
  local patch, across = 20, 24
  local first = -patch * (across - 1) / 2
  local row = shapes.tile {
    size = { patch, patch }, at = { first, -0.04, first }, copies = across, step = { patch, 0, 0 },
  }
  local grass = shapes.group {
    shapes.group { row, copies = across, step = { 0, 0, patch } }, color = SAVANNAH, mottle = 0.025,
  }
  return model.part {
    name = "Land", shadow = false,
    mesh = shapes.group {
      grass, shapes.tile { size = { 2000, 2000 }, at = { 0, -0.5, 0 }, color = SAVANNAH }, tracks(0, DIRT),
    },
    physics.BoxCollider { size = { 500, 4, 500 }, center = { 0, -2, 0 } },
  }
end

--- Its trigger is a cross of boxes that stays within the water's edge.
local function lake(spot)
  local radius = spot.radius
  local result = model.part {
    name = "Lake", position = ground.position(spot), shadow = false,
    mesh = shapes.group {
      disc({ 0, 0 }, radius + SHORE, 0, palette.sand),
      shapes.group { disc({ 0, 0 }, radius, 0.04, palette.water), glow = 0.3 },
      shapes.group { disc({ 0, 0 }, radius * 0.7, 0.08, palette.darker(palette.water, 0.12)), glow = 0.3 },
    },
  }
  for yaw = 0, 60, 30 do
    table.insert(result, object {
      name = "Water", tag = "Water", layer = "Water", rotation = { 0, yaw, 0 },
      physics.BoxCollider { size = { radius * 1.2, 1.2, radius * 1.2 }, isTrigger = true },
    })
  end
  return result
end

local function is_free(place, room)
  for _, leg in ipairs(LEGS) do
    if ground.distance_to_leg(place, leg[1], leg[2]) < room then return false end
  end
  for _, clearing in ipairs(CLEARINGS) do
    if ground.distance(place, clearing) < CLEARING * room / 9 then return false end
  end
  for _, spot in ipairs(plan.lakes) do
    if ground.distance(place, spot) < spot.radius + SHORE then return false end
  end
  return ground.distance(place, ground.plus(plan.bay, { 0, 8 })) > HOSPITAL_GROUNDS
end

local function plants()
  local list = {}
  for _, plant in ipairs(PLANTS) do
    for _ = 1, plant.count do
      local place = { math.random(-plan.reach, plan.reach), math.random(-plan.reach, plan.reach) }
      if is_free(place, plant.clear) then
        table.insert(list, props[plant[1]] {
          position = ground.position(place), yaw = math.random(360), scale = 0.9 + math.random() * 0.6,
        })
      end
    end
  end
  return list
end

local function herds()
  local list = {}
  for _, herd in ipairs(HERDS) do
    for member = 1, herd[3] do
      table.insert(list, animal.new {
        species = herd[1], clips = { member % 2 == 1 and "Eat" or "Idle" },
        position = ground.position(ground.toward(herd[2], member * 130, 3.5)), rotation = { 0, math.random(360), 0 },
      })
    end
  end
  return list
end

--- Hills all round, with mountains behind them and an unseen wall at their foot.
local function surround()
  local list = {}
  for side = 0, 270, 90 do
    local edge = { name = "Edge", rotation = { 0, side, 0 } }
    edge[1] = object {
      name = "Limit", layer = "IgnoreRay", position = { 0, 140, plan.reach + 6 },
      physics.BoxCollider { size = { 2 * plan.reach + 20, 300, 4 } },
    }
    for x = -plan.reach, plan.reach, 42 do
      table.insert(edge, props.hill {
        position = { x, 0, plan.reach + 34 }, yaw = math.random(360), scale = 1 + math.random() * 0.3, solid = false,
      })
    end
    for x = -plan.reach, plan.reach, 150 do
      table.insert(edge, props.mountain {
        position = { x, 0, plan.reach + 130 }, yaw = math.random(360), solid = false,
      })
    end
    table.insert(list, object(edge))
  end
  return list
end

local sign = shapes.group {
  shapes.block { size = { 0.25, 3.6, 0.25 }, at = { 3.6, 0, 0 }, color = palette.bark, mirror = "x" },
  shapes.box { size = { 8, 1.3, 0.3 }, at = { 0, 3.1, 0 }, bevel = 0.08, color = palette.pine },
  lettering { text = "ANIMAL HOSPITAL", height = 0.55, at = { 0, 3.1, 0.17 }, color = palette.white },
}

local function hospital()
  return object {
    name = "AnimalHospital", position = ground.position(plan.bay),
    model.part {
      name = "Forecourt", shadow = false,
      mesh = shapes.tile { size = { 36, 24 }, at = { 0, 0.02, 2 }, color = palette.concrete },
    },
    buildings.new { kind = "hospital", position = { 0, 0, 17.5 }, yaw = 180 },
    model.part { name = "Sign", mesh = sign, position = { -12, 0, 7 }, rotation = { 0, 205, 0 } },
    props.palm { position = { 17, 0, 6 } }, props.palm { position = { -18, 0, 11 }, yaw = 120 },
    props.bench { position = { 8, 0, 8 }, yaw = 180 }, props.flowers { position = { 12, 0, 7.5 } },
  }
end

return function()
  local lakes, drawn = {}, { tracks(1, map.ROAD) }
  for index, spot in ipairs(plan.lakes) do
    lakes[index] = lake(spot)
    table.insert(drawn, disc(spot, spot.radius, 0, map.WATER))
  end
  return {
    object { name = "Reserve", static = true, land(), lakes, plants(), surround(), hospital() },
    herds(), map.object(drawn),
  }
end
