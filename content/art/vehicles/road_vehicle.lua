-- Assembles a road vehicle's objects and measurements from a style (see coachwork.lua) and a finish.
local coachwork = require "art.vehicles.coachwork"
local fittings = require "art.vehicles.fittings"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local WHEEL_WIDTH = 0.32
local WHEEL_NAMES = { "WheelFront", "WheelRear", "WheelLast" }
local SIDES = { { name = "Left", sign = -1 }, { name = "Right", sign = 1 } }

local function wheels(style, rim)
  local list, mesh = {}, fittings.wheel(style.wheel, WHEEL_WIDTH, rim or palette.silver)
  for axle, z in ipairs(style.axles) do
    for _, side in ipairs(SIDES) do
      local name, at = WHEEL_NAMES[axle] .. side.name, { side.sign * (style.half - 0.07), style.wheel, z }
      local part = model.part { name = name, mesh = mesh, position = at, shadow = false }
      list[#list + 1] = { name = name, object = part, at = at, radius = style.wheel, front = axle == 1 }
    end
  end
  return list
end

--- Both doors as { panel, window }, each with the finish's badge the right way round.
local function doors(style, finish)
  local panel, window = coachwork.door(style, finish.door_color or finish.color)
  local function flipped(shape) return shapes.group { shape, scale = { -1, 1, 1 } } end
  local y, z = (style.floor + style.belt) / 2 - 0.02, (style.screen + style.pillar) / 2
  local badges = finish.badge and fittings.on_flanks(finish.badge, style.half + 0.008, y, z) or {}
  return { shapes.group { flipped(panel), badges[2] or false }, flipped(window) },
    { shapes.group { panel, badges[1] or false }, window }
end

local function hinged(door, hinge)
  local back = { -hinge[1], -hinge[2], -hinge[3] }
  return model.part {
    name = "Door", position = hinge, mesh = shapes.group { door[1], at = back },
    model.glazing(shapes.group { door[2], at = back }),
  }
end

--- The finish gives color and, if wanted: roof_color, door_color, rim, badge (a flat shape for the doors), extras
--- (shapes), children (objects) and height (where the extras are taller than the roof).
return function(style, finish)
  local seat, height = coachwork.seat(style), finish.height or style.roof[1]
  local left, right = doors(style, finish)
  local length, middle = style.nose - style.tail, (style.nose + style.tail) / 2
  local vehicle = {
    size = { 2 * style.half, height, length },
    hull = {
      center = { 0, (style.floor + height) / 2, middle }, size = { 2 * style.half, height - style.floor, length },
    },
    wheels = wheels(style, finish.rim),
    seat = seat,
    driver = fittings.driver(seat),
    passenger_seat = { -seat[1], seat[2], seat[3] },
    entry = { -style.half - 0.6, 0, seat[3] - 0.1 },
    exhausts = { { -0.5, style.floor, style.tail }, { 0.5, style.floor, style.tail } },
    door = hinged(left, { -style.half, 0, style.screen }),
    steering = model.part {
      name = "SteeringWheel", mesh = fittings.steering_wheel, shadow = false, within = fittings.NEAR,
      position = { seat[1], seat[2] + 0.39, seat[3] + 0.44 }, rotation = { 20, 0, 0 },
      object { name = "GripLeft", position = { -fittings.STEERING_RADIUS, 0, 0 } },
      object { name = "GripRight", position = { fittings.STEERING_RADIUS, 0, 0 } },
    },
    brake_lights = model.part {
      name = "BrakeLights", shown = false, shadow = false,
      mesh = shapes.group { coachwork.rear_lamps(style, 0.03), color = "#FF3B30", glow = 1 },
    },
  }
  local body = coachwork.body(style, finish.color, finish.roof_color)
  vehicle.right_door = model.part { name = "DoorRight", mesh = right[1] }
  vehicle.body = model.part {
    name = "Body", mesh = shapes.group { body, finish.extras or false },
    model.glazing(shapes.group { coachwork.glass(style), right[2] }),
    vehicle.door, vehicle.right_door, vehicle.steering, vehicle.brake_lights, finish.children or false,
  }
  local root = { name = "Model", vehicle.body }
  for _, wheel in ipairs(vehicle.wheels) do root[#root + 1] = wheel.object end
  vehicle.object = object(root)
  return vehicle
end
