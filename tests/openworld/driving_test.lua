-- By input alone: the hero takes a car and a motorbike from their drivers, drives them and walks on.
local driver = require "lib.open_world_driver"
local player = require "lib.open_world_player"

local pictures = arg[1]

local function picture(name)
  if pictures then screenshot(("%s/driving_%s.png"):format(pictures, name)) end
end

-- A vehicle of the traffic, in the avenue's northbound lane.
local function traffic(fleet_index, z)
  return spawn(([[
    local model = require("openworld.vehicles.fleet").traffic[%d]
    return object(table.move(model, 1, #model, 1, require("art.lists").with(model, { position = { 31, 0, %f } })))
  ]]):format(fleet_index, z))
end

-- In an empty town, one vehicle of the traffic comes up the avenue behind him.
local function meet(fleet_index)
  restart()
  player.open_town { crowd = false }
  local vehicle = traffic(fleet_index, -95)
  local gauges = component("AIVehicle", vehicle)
  wait(2)
  assert(gauges.vehicleSpeed > 5, "traffic does not drive")
  wait_until(function() return gauges.vehicleSpeed < 1 end, 10, "the vehicle to stop for him")
  return vehicle
end

local function round_the_block(name)
  local start = driver.vehicle.position
  driver.hold("Boost", true)
  driver.drive_to(vec(27, 0, 30), 200)
  picture(name)
  assert(driver.gauges.powerShift < 100 and driver.gauges.currentGear > 1, "no boost")
  driver.hold("Boost", false)
  for _, corner in ipairs { vec(27, 0, 81), vec(-27, 0, 81), vec(-27, 0, -81), start } do
    driver.drive_to(corner, 60)
  end
  assert(driver.vehicle.up.y > 0.95, "it has tipped over")
end

local function runs_into_traffic()
  local other = traffic(2, driver.vehicle.position.z + 25)
  local victim = component("KRV_AI_Enemy", other)
  local deadline = now() + 15
  while other.exists and victim._Health_Now == victim._Health_Max do
    assert(now() < deadline, "running into traffic does it no harm")
    driver.head_for(other.position, 70)
  end
end

local function walks_on()
  driver.get_out()
  wait(1.5)
  local from = player.hero.position
  player.steer(driver.vehicle.forward:heading() - 90)
  wait(1)
  player.halt()
  assert(player.distance_to(from) > 2 and math.abs(player.hero.position.y - from.y) < 0.5, "he does not walk on")
end

local car = meet(1)
local cabin = component("CarComponents", car)
local owner = cabin.driver
assert(driver.board(car), "he does not get into the car")
assert(not cabin.driver and not owner.parent, "the driver is not thrown out")
picture "seated"
round_the_block "car"
tap "View"
wait(0.5)
picture "view"
assert((find("HeroLens").position - car:find("FrontView").position):length() < 0.5, "the view does not change")
walks_on()
picture "out"

assert(driver.board(meet(1)))
runs_into_traffic()
driver.let_go()

local bike = meet(5)
assert(driver.board(bike), "he does not get onto the motorbike")
round_the_block "bike"
walks_on()

-- From the passenger's side he walks round. Then a mission is won from the wheel, and goes on with him on foot.
car = meet(2)
player.answer_phone()
player.run_to(car.position + vec(4, 0, 4))
assert(driver.board(car, "DoorStep1"), "he does not walk round to the door")
for index, z in ipairs { -20, -5, 10, 25 } do
  local victim = spawn(("return require('openworld.people').raider(%d, { 27, -0.7, %d })"):format(index, z))
  victim.shown = true
end
component("KRV_Ai_Police")._Already_Police = true
driver.drive_to(vec(27, 0, -35), 40, 4)
driver.drive_to(vec(27, 0, 45), 40)
assert(has_text " Congratuation ", "running people down and driving over their coins does not win")
driver.let_go()
player.take_next_mission()
wait(3)
assert(can_tap "Punch" and not player.hero.parent and player.hero.up.y > 0.99, "he is not back on foot")
player.run_to(player.hero.position + vec(-3, 0, -6))

-- A vehicle that is destroyed round him puts him out first.
local parked = find "ParkedCar"
assert(driver.board(parked), "he does not get into the parked car")
component("KRV_AI_Enemy", parked):TakeHealth(1000)
wait(2)
assert(not parked.exists and player.hero.exists and can_tap "Punch", "he goes with the car")

-- Water restarts the scene only when it is he who drives into it.
local pond = vec(table.unpack(module("openworld.town").places.water.position))
local sunk = meet(1)
local hero = player.hero
sunk.position = pond + vec(-8, 1, 0)
wait(2)
assert(hero.exists, "a sunk traffic car restarts the scene")
parked = find "ParkedBike"
assert(driver.board(parked))
parked.position = pond + vec(0, 1, 8)
wait_until(function() return not hero.exists end, 3, "the restart")
