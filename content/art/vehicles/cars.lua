-- Passenger cars. Each builder takes { color = } and returns a road vehicle.
local coachwork = require "art.vehicles.coachwork"
local fittings = require "art.vehicles.fittings"
local lettering = require "art.lettering"
local lists = require "art.lists"
local palette = require "art.palette"
local road_vehicle = require "art.vehicles.road_vehicle"
local shapes = require "art.shapes"

local cars = {}

local SALOON = {
  nose = 2.15, tail = -2.15, half = 0.98, floor = 0.26, belt = 1.02, bonnet = 0.92, boot = 1,
  axles = { 1.38, -1.3 }, wheel = 0.38, screen = 0.86, pillar = -0.3, back = -1.5, roof = { 1.68, 0.34, -1.02 },
}
local HATCHBACK = lists.with(SALOON, {
  nose = 1.9, tail = -1.7, bonnet = 0.9, axles = { 1.24, -1.02 }, wheel = 0.36, screen = 0.78, pillar = -0.38,
  back = -1.42, roof = { 1.72, 0.3, -1.15 },
})
local SPORTS = {
  nose = 2.25, tail = -2.1, half = 1.02, floor = 0.2, belt = 0.94, bonnet = 0.76, boot = 0.96,
  axles = { 1.28, -1.3 }, wheel = 0.37, screen = 0.8, pillar = -0.55, back = -1.55, roof = { 1.48, 0.05, -0.75 },
}
local MUSCLE = lists.with(SPORTS, {
  nose = 2.35, tail = -2.25, floor = 0.26, belt = 1.02, bonnet = 0.98, boot = 1.02, axles = { 1.5, -1.4 }, wheel = 0.41,
  screen = 0.5, pillar = -0.72, back = -1.6, roof = { 1.58, 0, -1 },
})

local function color_of(options, default) return options and options.color or default end

function cars.saloon(options) return road_vehicle(SALOON, { color = color_of(options, palette.blue) }) end

function cars.hatchback(options)
  return road_vehicle(HATCHBACK, { color = color_of(options, palette.teal), roof_color = palette.white })
end

function cars.taxi(options)
  local square = shapes.panel { size = { 0.1, 0.1 }, copies = 5, step = { 0.2, 0, 0 }, color = palette.black }
  local checks = shapes.group { square, at = { -0.45, 0.1, 0 }, copies = 2, step = { 0.1, -0.1, 0 } }
  local sign = shapes.group {
    at = { 0, SALOON.roof[1], -0.3 },
    shapes.block { size = { 0.76, 0.24, 0.2 }, bevel = 0.03, color = palette.white, glow = 0.5 },
    shapes.group {
      lettering { text = "TAXI", height = 0.16, at = { 0, 0.125, 0.106 }, color = palette.black },
      copies = 2, spin = { 0, 180, 0 },
    },
  }
  return road_vehicle(SALOON, { color = color_of(options, palette.yellow), badge = checks, extras = sign })
end

function cars.police(options)
  local bar, beacons = fittings.light_bar({ 0, SALOON.roof[1], -0.25 }, palette.red, palette.blue)
  local push_bar = shapes.group {
    at = { 0, 0.55, SALOON.nose + 0.14 }, color = palette.black,
    shapes.box { size = { 0.08, 0.5, 0.1 }, at = { 0.32, 0, 0 }, mirror = "x" },
    shapes.box { size = { 0.9, 0.07, 0.07 }, at = { 0, 0.14, 0 } },
  }
  local vehicle = road_vehicle(SALOON, {
    color = color_of(options, palette.navy), roof_color = palette.white, door_color = palette.white,
    badge = lettering { text = "POLICE", height = 0.2, color = palette.navy }, children = beacons,
    extras = { bar, push_bar, shapes.group { coachwork.stripe(SALOON, 0, 0.9), color = palette.white } },
  })
  vehicle.beacons = beacons
  return vehicle
end

local function wing(style, rise, color)
  return shapes.group {
    at = { 0, style.boot, style.tail + 0.28 }, color = color,
    shapes.block { size = { 0.07, rise, 0.2 }, at = { 0.55, -0.02, 0.04 }, lean = { 0, -0.08 }, mirror = "x" },
    shapes.box { size = { 1.9, 0.05, 0.38 }, at = { 0, rise, -0.06 }, turn = { 8, 0, 0 } },
    shapes.box { size = { 0.04, 0.16, 0.44 }, at = { 0.95, rise + 0.02, -0.06 }, mirror = "x" },
  }
end

local function tail_pipes(style)
  local at = { 0.5, style.floor + 0.04, style.tail - 0.05 }
  return shapes.cylinder {
    radius = 0.08, height = 0.2, sides = 6, axis = "z", at = at, color = palette.silver, mirror = "x",
  }
end

local function twin_stripes(style, color)
  return shapes.group { coachwork.stripe(style, 0.17, 0.22), mirror = "x", color = color }
end

--- The three fast cars also take `trim`, the colour of their stripes.
function cars.sports(options)
  local trim = options and options.trim or palette.white
  return road_vehicle(SPORTS, {
    color = color_of(options, palette.red),
    extras = { twin_stripes(SPORTS, trim), wing(SPORTS, 0.16, palette.charcoal), tail_pipes(SPORTS) },
  })
end

function cars.muscle(options)
  local blower = shapes.group {
    at = { 0, MUSCLE.bonnet, 1.35 },
    shapes.block { size = { 0.56, 0.22, 0.6 }, bevel = 0.05, color = palette.silver },
    shapes.panel { size = { 0.4, 0.09 }, at = { 0, 0.12, 0.305 }, color = palette.black },
  }
  return road_vehicle(MUSCLE, {
    color = color_of(options, palette.orange),
    extras = { twin_stripes(MUSCLE, options and options.trim or palette.black), blower, tail_pipes(MUSCLE) },
  })
end

function cars.racer(options)
  local trim = options and options.trim or palette.black
  local splitter = shapes.box { size = { 2.1, 0.05, 0.5 }, at = { 0, SPORTS.floor, SPORTS.nose - 0.05 } }
  local bolt = shapes.face {
    { -0.5, -0.16, 0 }, { 0.1, -0.02, 0 }, { 0.04, -0.14, 0 }, { 0.5, 0.18, 0 }, { -0.1, 0.04, 0 }, { -0.04, 0.16, 0 },
    color = trim,
  }
  return road_vehicle(SPORTS, {
    color = color_of(options, palette.lime), roof_color = trim, rim = palette.gold, badge = bolt,
    extras = shapes.group {
      coachwork.stripe(SPORTS, 0, 0.7), wing(SPORTS, 0.42, trim), splitter, tail_pipes(SPORTS), color = trim,
    },
  })
end

return cars
