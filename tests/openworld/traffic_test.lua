-- Twenty minutes beside a crossroads, with kills going on: traffic flows in its lanes and the streets stay alive.
local crossroads = require "lib.crossroads"

local MINUTES = tonumber(arg[1] or 20)

crossroads.open()
local population = component "AIContoller"

local seen = { samples = 0, vehicles = 0, people = 0, moving = 0, at_red = 0, off_road = 0 }
local function look_round()
  seen.samples, seen.people = seen.samples + 1, seen.people + #tagged "Human"
  for _, vehicle in ipairs(tagged "TrafficCar") do
    local at = vehicle.position
    assert(vehicle.up.y > 0.7 and at.y > -0.7, "a vehicle has flipped or sunk at " .. tostring(at))
  end
  for _, car in ipairs(crossroads.traffic()) do
    seen.vehicles = seen.vehicles + 1
    if car.gauges.vehicleSpeed > 3 then seen.moving = seen.moving + 1 end
    if car.gauges.trafficStop and car.gauges.vehicleSpeed < 1 then seen.at_red = seen.at_red + 1 end
    if crossroads.is_off_road(car.vehicle.position) then seen.off_road = seen.off_road + 1 end
  end
end

for minute = 1, MINUTES do
  for key in pairs(seen) do seen[key] = 0 end
  for _ = 1, 30 do
    wait(2)
    look_round()
  end
  local report = ("minute %d: %d vehicles, %d moving, %d at red, %d off the road, %d people"):format(
    minute, seen.vehicles, seen.moving, seen.at_red, seen.off_road, seen.people)
  if arg[2] then print(report) end
  assert(seen.vehicles > 2 * seen.samples and seen.people > 2 * seen.samples, report)
  assert(seen.moving > seen.vehicles / 4 and seen.at_red > 0 and seen.off_road < seen.vehicles / 10, report)

  crossroads.kill_some()
  assert(population.currentHumans == #tagged "Human", "the dead keep their places")
end
