-- The ambulance: a hollow box with two rear doors and a stretcher. Takes { livery = 1 to 4 }.
local fittings = require "art.vehicles.fittings"
local lettering = require "art.lettering"
local model = require "art.model"
local palette = require "art.palette"
local road_vehicle = require "art.vehicles.road_vehicle"
local shapes = require "art.shapes"

local STYLE = {
  nose = 2.8, tail = -2.7, half = 1.12, floor = 0.32, belt = 1.25, bonnet = 1.12,
  axles = { 2.08, -1.5 }, wheel = 0.42, screen = 1.55, pillar = 0.42, back = 0.3, roof = { 2.02, 1.1, 0.3 },
}
local LIVERIES = {
  { body = palette.white, band = palette.red, ink = palette.crimson },
  { body = palette.yellow, band = palette.green, ink = palette.navy },
  { body = palette.red, band = palette.white, ink = palette.white },
  { body = palette.navy, band = palette.cyan, ink = palette.white },
}
local DECK, TOP, WALL = 0.94, 2.6, 0.1
local LENGTH, MIDDLE = STYLE.back - STYLE.tail, (STYLE.back + STYLE.tail) / 2
local DOOR_WIDTH, DOOR_HEIGHT = STYLE.half - WALL, TOP - DECK - 0.2
local BED_HEIGHT = 0.34

--- A six-armed star, read from +z.
local function emblem(size, color)
  return shapes.panel { size = { size * 0.3, size }, copies = 3, spin = { 0, 0, 60 }, color = color }
end

local function shell(livery)
  local half = STYLE.half
  local flank = shapes.group {
    shapes.panel { size = { LENGTH, 0.26 }, at = { 0, 1.15, 0 }, color = livery.band },
    lettering { text = "AMBULANCE", height = 0.27, at = { 0, 1.52, 0 }, color = livery.ink },
    shapes.group { emblem(0.56, livery.band), at = { 0, 2.05, 0 } },
  }
  return shapes.group {
    color = livery.body,
    shapes.block { size = { 2 * half, DECK - STYLE.floor, LENGTH }, at = { 0, STYLE.floor, MIDDLE } },
    shapes.block { size = { WALL, TOP - DECK - 0.1, LENGTH }, at = { half - WALL / 2, DECK, MIDDLE }, mirror = "x" },
    shapes.block { size = { 2 * DOOR_WIDTH, TOP - DECK - 0.1, WALL }, at = { 0, DECK, STYLE.back - WALL / 2 } },
    shapes.box { size = { 2 * half + 0.08, 0.24, LENGTH + 0.1 }, at = { 0, TOP - 0.1, MIDDLE }, bevel = 0.08 },
    fittings.on_flanks(flank, half + 0.01, 0, MIDDLE),
    shapes.group { emblem(1.2, livery.band), turn = { -90, 0, 0 }, at = { 0, TOP + 0.03, MIDDLE } },
    shapes.box {
      size = { 0.3, 0.12, LENGTH + 0.18 }, at = { 0.8, TOP - 0.1, MIDDLE }, color = palette.orange, glow = 0.7,
      mirror = "x",
    },
  }
end

local interior = shapes.group {
  shapes.tile { size = { 2 * DOOR_WIDTH, LENGTH - 0.1 }, at = { 0, DECK + 0.01, MIDDLE }, color = palette.steel },
  shapes.block { size = { 0.42, 0.42, 1.8 }, at = { 0.8, DECK, MIDDLE }, bevel = 0.05, color = palette.teal },
  shapes.block { size = { 0.36, 1.2, 1.2 }, at = { -0.83, DECK, MIDDLE + 0.6 }, color = palette.silver },
}

local function rear_door(name, side, livery)
  local leaf = shapes.group {
    at = { -side * DOOR_WIDTH / 2, 0, 0 }, turn = { 0, 180, 0 },
    shapes.block { size = { DOOR_WIDTH - 0.02, DOOR_HEIGHT, 0.07 }, color = livery.body },
    shapes.box { size = { 0.62, 0.48, 0.09 }, at = { 0, 1.02, 0 }, color = palette.window },
    shapes.panel { size = { DOOR_WIDTH - 0.02, 0.26 }, at = { 0, 0.21, 0.042 }, color = livery.band },
    shapes.box { size = { 0.05, 0.2, 0.12 }, at = { side * 0.4, 0.55, 0 }, color = palette.charcoal },
  }
  return model.part { name = name, mesh = leaf, position = { side * DOOR_WIDTH, DECK, STYLE.tail + 0.03 } }
end

local stretcher = shapes.group {
  color = palette.silver,
  shapes.box { size = { 0.72, 0.12, 2 }, at = { 0, BED_HEIGHT - 0.06, 0 }, bevel = 0.04, color = palette.orange },
  shapes.box { size = { 0.5, 0.09, 0.32 }, at = { 0, BED_HEIGHT + 0.03, 0.78 }, bevel = 0.04, color = palette.white },
  shapes.box { size = { 0.05, 0.05, 2.3 }, at = { 0.38, BED_HEIGHT - 0.1, 0 }, mirror = "x" },
  shapes.group {
    mirror = "xz",
    shapes.beam { from = { 0.3, 0.08, 0.75 }, to = { 0.3, BED_HEIGHT - 0.1, 0.3 }, thickness = 0.04 },
    shapes.cylinder {
      radius = 0.08, height = 0.06, axis = "x", sides = 6, at = { 0.3, 0.08, 0.75 }, color = palette.tyre,
    },
  },
}

return function(options)
  local livery = LIVERIES[options and options.livery or 1]
  local bar, beacons = fittings.light_bar({ 0, STYLE.roof[1], 0.8 }, palette.red, palette.blue)
  local rear_doors = { rear_door("RearDoorLeft", -1, livery), rear_door("RearDoorRight", 1, livery) }
  local trolley = model.part {
    name = "Stretcher", mesh = stretcher, position = { 0, DECK, MIDDLE }, within = fittings.NEAR,
    object { name = "Bed", position = { 0, BED_HEIGHT, 0 } },
  }
  local vehicle = road_vehicle(STYLE, {
    color = livery.body, height = TOP, badge = emblem(0.45, livery.band),
    extras = { shell(livery), interior, bar }, children = { beacons, rear_doors, trolley },
  })
  vehicle.beacons, vehicle.rear_doors, vehicle.stretcher = beacons, rear_doors, trolley
  vehicle.rear_entry = { 0, 0, STYLE.tail - 1.5 }
  return vehicle
end
