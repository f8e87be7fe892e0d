-- What each letter of a map stands for. A block's function fills the plot inside its pavement; its front is south.
local Plot = require "art.city.plot"
local lettering = require "art.lettering"
local measures = require "art.city.measures"
local palette = require "art.palette"
local shapes = require "art.shapes"
local vehicles = require "art.vehicles"

local PLOT, KERB = measures.PLOT, measures.KERB
local HALF = PLOT / 2
local QUARTERS = { 0, 90, 180, 270 }
local TREES = { "tree", "tree", "blossom_tree", "autumn_tree", "poplar", "pine" }
local WATER_LEVEL, BED_LEVEL = -0.9, -3

--- A patch of ground; a higher `layer` lies over a lower one.
local function patch(width, depth, x, z, color, layer)
  return shapes.tile { size = { width, depth }, at = { x, KERB + 0.02 * layer, z }, color = color }
end

local function circle(radius, color, layer)
  return shapes.disc { radius = radius, sides = 16, at = { 0, KERB + 0.02 * layer, 0 }, color = color }
end

local function all_round(shape) return shapes.group { shape, copies = 4, spin = { 0, 90, 0 } } end

--- Covers the plot at height `y` with facets in shades of one colour.
local function dappled(y, across, color, mottle)
  local size = PLOT / across
  local first = size / 2 - HALF
  local row = shapes.tile { size = { size, size }, at = { first, y, first }, copies = across, step = { size, 0, 0 } }
  return shapes.group { shapes.group { row, copies = across, step = { 0, 0, size } }, color = color, mottle = mottle }
end

local lawn = dappled(KERB, 4, palette.grass, 0.03)
local paving = patch(PLOT, PLOT, 0, 0, palette.concrete, 0)

--- Calls `place(x, z, yaw)` for the same spot in each quarter of the block.
local function each_quarter(x, z, place)
  for _, yaw in ipairs(QUARTERS) do
    local turned_x, turned_z = Plot.turned(x, z, yaw)
    place(turned_x, turned_z, yaw)
  end
end

local function props_round(plot, name, x, z, facing)
  each_quarter(x, z, function(px, pz, yaw) plot:prop(name, px, pz, yaw + (facing or 0)) end)
end

local function trees_round(plot, x, z)
  each_quarter(x, z, function(px, pz)
    plot:prop(plot:choose(TREES), px, pz, plot:random(360), 0.9 + plot:random(5) / 10)
  end)
end

--- Four wide buildings, of the listed kinds in turn.
local function corners(kinds)
  return function(plot)
    local index = plot:random(#kinds)
    each_quarter(HALF / 2, HALF / 2, function(x, z, yaw)
      index = index % #kinds + 1
      plot:building(kinds[index], x, z, yaw)
    end)
  end
end

local function shops(plot)
  local third = PLOT / 3
  each_quarter(0, third, function(x, z, yaw)
    local even = plot:variant("shop") * 2 % 14
    plot:building("shop", x, z, yaw, even)
    local corner_x, corner_z = Plot.turned(third, third, yaw)
    plot:building("shop", corner_x, corner_z, yaw, (even + 3) % 14)
  end)
  plot:building("shop", 0, 0, 0, 0)
end

local gardens = shapes.group { lawn, all_round(patch(1.6, 4, 8, 14, palette.sand, 1)) }

local function houses(plot)
  plot:surface(gardens)
  each_quarter(8, 7.75, function(x, z, yaw) plot:building("house", x, z, yaw) end)
  for _, x in ipairs { -13, -9, -5, 4.8, 11.2 } do props_round(plot, x < 0 and "hedge" or "picket_fence", x, 15.3) end
  trees_round(plot, 0, 11.5)
  props_round(plot, "flowers", 11.5, 13.4)
end

local function works(plot)
  plot:surface(paving)
  plot:building("warehouse", 0, 8, 180)
  plot:prop("container", -13, -10, 0)
  plot:prop("blue_container", -10, -10.5, 0)
  plot:prop("blue_container", -12.8, -10, 4, 1, KERB + 2.6)
  plot:prop("skip", 13.5, -2, 180)
  for index, name in ipairs { "crate", "barrel", "crate", "blue_barrel", "barrel", "crate" } do
    plot:prop(name, 11 + index % 3 * 1.4, -13 + index // 3 * 1.4, index * 17)
  end
  plot:place("yard", 0, -8, 180)
end

local park_ground = shapes.group {
  lawn, patch(3.4, PLOT, 0, 0, palette.sand, 1), patch(PLOT, 3.4, 0, 0, palette.sand, 1), circle(6.5, palette.sand, 1),
  circle(2.8, palette.grass, 2),
}

local function park(plot)
  plot:surface(park_ground)
  plot:prop("blossom_tree", 0, 0, 0, 1.5)
  trees_round(plot, 12.5, 12)
  trees_round(plot, 5.5, 12.5)
  trees_round(plot, 12.5, 5.5)
  props_round(plot, "bench", 4, 4, 225)
  props_round(plot, "flowers", 7, 7.5)
  props_round(plot, "bush", 3.4, 14.5)
  plot:place("park", 0, -9, 0)
end

local plaza_ground = shapes.group {
  patch(PLOT, PLOT, 0, 0, "#E8D5B5", 0), circle(11, palette.terracotta, 1), circle(10, palette.cream, 2),
  circle(6.2, "#E3B98C", 3), all_round(patch(5, 5, 12.5, 12.5, palette.grass, 1)),
}

local function plaza(plot)
  plot:surface(plaza_ground)
  plot:prop("fountain", 0, 0)
  props_round(plot, "palm", 12.5, 12.5)
  props_round(plot, "bench", 8.5, 8.5, 225)
  props_round(plot, "parasol", 6.5, 13)
  plot:place("plaza", 0, -9, 0)
end

local forecourt = shapes.group {
  paving, patch(PLOT, 12, 0, -10, palette.asphalt, 1),
  patch(11, 5.4, 0, -10, palette.yellow, 2), patch(10.5, 4.9, 0, -10, palette.asphalt, 3),
  lettering {
    text = "AMBULANCE", height = 1.1, turn = { -90, 180, 0 }, at = { 0, KERB + 0.08, -10 }, color = palette.yellow,
  },
}

local function hospital(plot)
  plot:surface(forecourt)
  plot:building("hospital", 0, 7.5, 180, 0)
  for _, side in ipairs { -1, 1 } do
    plot:prop("hedge", side * 12, -2)
    plot:prop("bench", side * 8, -2, 180)
  end
  plot:place("hospital", 0, -10, 90)
  plot:place("hospital_door", 0, -2, 180)
end

local BAY = 3.2
local bays = shapes.group {
  patch(PLOT, PLOT, 0, 0, palette.lighter(palette.asphalt, 0.1), 0),
  shapes.group {
    patch(0.15, 5.5, -4 * BAY, 12, palette.white, 1), copies = 9, step = { BAY, 0, 0 },
  },
  shapes.group { patch(0.15, 5.5, -4 * BAY, -3, palette.white, 1), copies = 9, step = { BAY, 0, 0 } },
}

local PARKED = { [-3.5] = "hatchback", [-1.5] = "van", [-0.5] = "saloon", [2.5] = "pickup" } -- by bay

local function car_park(plot)
  plot:surface(bays)
  for bay, kind in pairs(PARKED) do
    local car = vehicles[kind]()
    plot:add(object {
      name = "ParkedCar", position = { bay * BAY, KERB, 12 }, physics.BoxCollider(car.hull), car.object,
    })
  end
  plot:prop("parking_sign", -15, -15, 180)
  for x = -12, 12, 4 do plot:prop("hedge", x, 15.4) end
  plot:place("car_park", BAY / 2, -3, 180)
end

local basin = shapes.group {
  shapes.group { dappled(WATER_LEVEL, 8, palette.water, 0.05), glow = 0.3 },
  all_round(shapes.block { size = { PLOT, 1.2 + KERB, 0.5 }, at = { 0, -1.17, HALF }, color = palette.cream }),
}

local boat = shapes.group {
  shapes.slab {
    outline = { { -0.8, -2 }, { 0.8, -2 }, { 1, 0.5 }, { 0, 2.6 }, { -1, 0.5 } }, height = 1, bevel = 0.2,
    color = palette.red,
  },
  shapes.rod { from = { 0, 0.4, 0.6 }, to = { 0, 5.2, 0.6 }, radius = 0.06, color = palette.wood },
  shapes.face { { 0, 1, 0.5 }, { 0, 5.1, 0.5 }, { 0.4, 1, -1.9 }, twoSided = true, color = palette.white },
  shapes.face { { 0, 1, 0.7 }, { 0, 4.4, 0.7 }, { 0, 0.8, 2.4 }, twoSided = true, color = palette.yellow },
  at = { 0, WATER_LEVEL, 0 },
}

local function water(plot)
  plot:surface(basin)
  plot:surface(boat, 6, 5, plot:random(360))
  plot:surface(boat, -7, -4, plot:random(360))
  plot:floor("ground", 0, 0, PLOT, PLOT, BED_LEVEL)
  plot:water(0, 0, PLOT, PLOT, WATER_LEVEL)
  plot:place("water", 0, 0, 0, WATER_LEVEL)
end

local function open(ground, name)
  return function(plot)
    plot:surface(ground)
    plot:place(name, 0, 0)
  end
end

--- `hollow` blocks bring their own floor; `open` ones keep their pavement clear of trees, so that cars can drive in.
return {
  D = { kind = "downtown", fill = corners { "tower", "spire", "tower", "office" } },
  O = { kind = "offices", fill = corners { "office", "flats", "office", "spire" } },
  A = { kind = "flats", fill = corners { "flats" } },
  S = { kind = "shops", fill = shops },
  R = { kind = "houses", fill = houses, open = true },
  I = { kind = "works", fill = works, open = true },
  H = { kind = "hospital", fill = hospital, open = true },
  P = { kind = "park", fill = park, open = true },
  Z = { kind = "plaza", fill = plaza, open = true },
  C = { kind = "car_park", fill = car_park, open = true },
  W = { kind = "water", fill = water, hollow = true },
  ["."] = { kind = "lawn", fill = open(lawn, "lawn"), open = true },
  ["_"] = { kind = "square", fill = open(paving, "square"), open = true },
}
