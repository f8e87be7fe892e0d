-- Vehicles with a cab and a load. Each builder takes { color = } and returns a road vehicle.
local fittings = require "art.vehicles.fittings"
local lettering = require "art.lettering"
local palette = require "art.palette"
local road_vehicle = require "art.vehicles.road_vehicle"
local shapes = require "art.shapes"

local lorries = {}

local PICKUP = {
  nose = 2.35, tail = -2.35, half = 1.02, floor = 0.38, belt = 1.2, bonnet = 1.14,
  axles = { 1.55, -1.42 }, wheel = 0.45, screen = 0.98, pillar = -0.2, back = -0.4, roof = { 1.9, 0.55, -0.32 },
}
local VAN = {
  nose = 2.3, tail = -2.3, half = 1.02, floor = 0.3, belt = 1.2, bonnet = 1.02,
  axles = { 1.68, -1.35 }, wheel = 0.38, screen = 1.2, pillar = 0.1, back = -0.05, roof = { 1.98, 0.75, -0.05 },
}
local TRUCK = {
  nose = 3.7, tail = -3.7, half = 1.22, floor = 0.5, belt = 1.7, bonnet = 1.6,
  axles = { 2.95, -1.45, -2.7 }, wheel = 0.52, screen = 2.35, pillar = 1.2, back = 1, roof = { 2.55, 2.1, 1.05 },
}

function lorries.pickup(options)
  local color, length, z = options and options.color or palette.green, 1.87, -1.415
  local bed = shapes.group {
    color = color,
    shapes.block { size = { 2.04, 0.55, length }, at = { 0, PICKUP.floor, z } },
    shapes.tile { size = { 1.8, length - 0.1 }, at = { 0, 0.94, z }, color = palette.charcoal },
    shapes.block { size = { 0.14, 0.27, length }, at = { 0.95, 0.93, z }, mirror = "x" },
    shapes.block { size = { 1.76, 0.27, 0.1 }, at = { 0, 0.93, PICKUP.tail + 0.05 } },
    shapes.block { size = { 0.66, 0.55, 0.66 }, at = { 0.35, 0.94, -1.1 }, bevel = 0.04, color = palette.wood },
    shapes.cylinder { radius = 0.27, height = 0.6, at = { -0.45, 1.24, -1.7 }, sides = 8, color = palette.red },
  }
  return road_vehicle(PICKUP, { color = color, extras = bed })
end

--- A closed load space from the cab to the tail, with a sign on each flank and doors drawn on the back.
local function load_box(style, bottom, top, color, sign)
  local length, y = style.back - 0.05 - style.tail, (bottom + top) / 2
  local z = style.tail + length / 2
  return shapes.group {
    shapes.box { size = { 2 * style.half, top - bottom, length }, at = { 0, y, z }, bevel = 0.1, color = color },
    fittings.on_flanks(sign, style.half + 0.01, y + 0.25, z),
    shapes.group {
      at = { 0, y + 0.1, style.tail - 0.01 }, turn = { 0, 180, 0 }, color = palette.slate,
      shapes.panel { size = { 0.04, top - bottom - 0.5 } },
      shapes.panel { size = { 0.18, 0.06 }, at = { 0.17, -0.15, 0 }, mirror = "x" },
    },
  }
end

local function banner(text, height, color, ink)
  return shapes.group {
    shapes.panel { size = { height * (#text * 0.83 + 0.8), height * 1.7 }, color = color },
    lettering { text = text, height = height, at = { 0, 0, 0.012 }, color = ink },
  }
end

function lorries.van(options)
  local color = options and options.color or palette.coral
  local sign = banner("POST", 0.42, palette.white, palette.darker(color))
  return road_vehicle(VAN, { color = color, height = 2.15, extras = load_box(VAN, VAN.floor, 2.15, color, sign) })
end

function lorries.truck(options)
  local color = options and options.color or palette.red
  local extras = {
    load_box(TRUCK, 1.15, 3.4, palette.white, banner("CARGO", 0.7, color, palette.white)),
    shapes.block { size = { 2.1, 0.7, 4.7 }, at = { 0, TRUCK.floor, -1.35 }, color = palette.charcoal },
    shapes.cylinder {
      radius = 0.28, height = 1.3, axis = "z", sides = 8, at = { 0.98, 0.78, 0.1 }, color = palette.silver,
      mirror = "x",
    },
    shapes.wedge { size = { 1.8, 0.65, 1 }, turn = { 0, 180, 0 }, at = { 0, 2.88, 1.5 }, color = color },
  }
  return road_vehicle(TRUCK, { color = color, height = 3.4, extras = extras })
end

return lorries
