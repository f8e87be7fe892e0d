-- A traffic car stops short of a person and of the hero standing in its lane, and drives on when they step away.
local player = require "lib.open_world_player"

local AHEAD = 18       -- metres from the car to where the one in its way stands
local SHORT_OF = 1.5   -- metres that must stay between the car's nose and the one it stops for

player.open_town { police = false }
player.hero.position = vec(8, -0.5, -8)

local BLOCK = 54  -- metres from one street to the next

-- Along which axis a heading runs, when it runs along one.
local function along(forward)
  if math.abs(forward.x) > 0.999 then return "x" end
  if math.abs(forward.z) > 0.999 then return "z" end
end

-- Whether two points lie on one stretch of street, between the same two crossings and clear of both.
local function one_stretch(a, b, axis)
  local function block(at) return math.floor((at[axis] - BLOCK / 2) / BLOCK) end
  return block(a) == block(b) and math.abs(a[axis] % BLOCK - BLOCK / 2) > 9 and math.abs(b[axis] % BLOCK - BLOCK / 2) > 9
end

-- The point AHEAD metres on in the car's path, when the car has settled on the line of its lane beside the nodes of
-- its road.
local function in_lane(vehicle, gauges, axis)
  local across = axis == "x" and "z" or "x"
  local lane = gauges.nextNode.position + vehicle.right * gauges.widthDistance
  if math.abs(lane[across] - vehicle.position[across]) > 0.15 then return nil end
  local ahead = vehicle.position + vehicle.forward:flat():normalized() * AHEAD
  return vec(ahead.x, -0.7, ahead.z)
end

-- A car of the traffic that runs straight along a clear street, away from the hero but near enough to stay.
local function cruising_car()
  local found
  wait_until(function()
    for _, vehicle in ipairs(tagged "TrafficCar") do
      local gauges = component("AIVehicle", vehicle)
      local axis = along(vehicle.forward)
      local ahead = axis and gauges.nextNode and in_lane(vehicle, gauges, axis)
      if gauges.vehicleStatus == "AI" and gauges.vehicleSpeed > 6 and ahead and one_stretch(vehicle.position, ahead, axis)
          and (ahead - player.hero.position):flat():length() > 20
          and (vehicle.position - player.hero.position):flat():length() < 45 then
        found = { vehicle = vehicle, gauges = gauges, spot = ahead }
        return true
      end
    end
  end, 120, "a car cruising down a clear road")
  return found
end

local function nose_gap(car, thing)
  local half_length = 2.3
  assert(car.vehicle.exists, "the car is gone")
  assert(thing.exists, "the car runs down the one in its way")
  return (thing.position - car.vehicle.position):flat():length() - half_length
end

-- Waits until the car has stopped for the one in its way, then takes him away and sees it drive on.
local function stops_for(car, thing, step_away, what)
  local closest = math.huge
  wait_until(function()
    closest = math.min(closest, nose_gap(car, thing))
    return car.gauges.vehicleSpeed < 0.3
  end, 12, "the car to stop for " .. what)
  wait(2)
  closest = math.min(closest, nose_gap(car, thing))
  assert(closest > SHORT_OF, ("the car comes within %.1f m of %s"):format(closest, what))
  step_away()
  wait_until(function() return car.gauges.vehicleSpeed > 4 end, 25, "the car to drive on after " .. what .. " leaves")
end

local car = cruising_car()
local person = spawn(([[
  for _, model in ipairs(require("openworld.people").crowd) do
    if model.name == "Human" then
      return object(table.move(model, 1, #model, 1, require("art.lists").with(model, { position = { %f, %f, %f } })))
    end
  end
]]):format(car.spot.x, car.spot.y, car.spot.z))
step()
-- He stands where he was put, as one who stops to look at his phone.
component("AICharacterControl", person).enabled = false
component("nav.Agent", person).enabled = false
stops_for(car, person, function()
  assert(component("AICharacterControl", person), "the person is run over")
  destroy(person)
end, "a person")

car = cruising_car()
player.hero.position = car.spot
stops_for(car, player.hero, function() player.hero.position = car.spot + car.vehicle.right * 12 end, "the hero")
