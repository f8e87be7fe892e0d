-- How a car and a motorbike go, stop and change gear on flat ground.
local KEYS = { "W", "S", "D", "Space", "LeftShift" }

local function start(kind, options)
  for _, name in ipairs(KEYS) do key(name, false) end
  local source = "local track = require 'test_track' return track.scene({ -2000, 0, -2000 }, track.%s { %s })"
  load_scene("Track", source:format(kind, options or ""))
  component("ThirdPersonUserControl").enabled = false
  wait(1)
  return component(kind == "car" and "VehicleControl" or "BikeControl_KRV")
end

local function seconds_until(test, limit, what)
  local began = now()
  wait_until(test, limit, what)
  return now() - began
end

local function near(value, expected, margin, what)
  assert(math.abs(value - expected) <= margin, ("%s: %.2f, not about %g"):format(what, value, expected))
end

for _, case in ipairs { { "car", to_100 = 3, top = 219 }, { "bike", to_100 = 10, top = 186 } } do
  local kind = case[1]
  local train = start(kind)
  local body = train.object
  key("W", true)
  near(seconds_until(function() return train.speed >= 100 end, 30, "100"), case.to_100, 0.5, kind .. " to 100")
  for _ = 1, 300 do
    wait(0.1)
    assert(train.motorRPM <= 5500 and body.up.y > 0.99, kind .. " over-revs or tips")
  end
  near(train.speed, case.top, 5, kind .. " flat out")
  assert(train.currentGear == 5)

  train = start(kind)
  body = train.object
  key("W", true)
  wait_until(function() return train.speed >= 100 end, 20, "100")
  key("W", false)
  key("S", true)
  local from = body.position
  wait_until(function() return train.speed < 5 end, 20, "a stop")
  near((body.position - from):length(), 46, 5, kind .. " stopping from 100")
  wait(15)
  assert(train.currentGear == 0 and component("physics.Body", body).velocity:dot(body.forward) < 0, "no reverse")
  near(train.speed, 60, 3, kind .. " in reverse")

  -- The reserve lasts ten seconds however many wheels there are, and comes back at half that rate.
  train = start(kind)
  key("W", true)
  wait_until(function() return train.speed > 60 and train.currentGear > 1 end, 20, "second gear")
  key("LeftShift", true)
  near(seconds_until(function() return train.powerShift == 0 end, 20, "no reserve"), 10, 0.1, kind .. " boost")
  if kind == "bike" then near(train.Wheelie, 40, 1, "wheelie") end
  wait(3)
  assert(not train.shifting, "the boost restarts below 20")
  near(train.powerShift, 15, 0.5, kind .. " refill")
end

-- Sideways grip follows the speed rather than growing each step, and a slide leaves marks.
local car = start "car"
key("W", true)
wait(8)
near(component("physics.Wheel").sidewaysFriction.extremumValue, car.speed / 50, 0.01, "sideways grip")
key("W", false)
key("D", true)
key("Space", true)
wait(4)
assert(component("Skidmarks_KRV").numMarks > 0 and car.object.up.y > 0.9, "a hand-brake turn leaves no marks or rolls")

-- A car that comes later has no skid trails, and starts with its brake on. Neither keeps it from driving.
start("bike", "status = 'EmptyOff', position = { 50, 0.7, 0 }")
local late = spawn "return require('test_track').car { status = 'EmptyOn' }"
wait(1)
assert(not component("WheelSkidmarks_KRV", late))
assert(component("physics.Wheel", late).forwardFriction.stiffness <= 200, "the grip is divided by zero")
component("AIVehicle", late).vehicleStatus = "Player"
key("W", true)
wait(3)
assert(late.position.z > 20, "it does not drive")

-- By hand: neutral lies between reverse and first, and each shift waits for the one before.
car = start("car", "setting = { automaticGear = false }")
for index, shift in ipairs {
  { "PageUp", 1, false, pause = 0.5 }, { "PageUp", 1, false, pause = 0.6 }, { "PageUp", 2, false },
  { "PageDown", 1, false }, { "PageDown", 0, true }, { "PageDown", 0, false }, { "PageDown", 0, false },
  { "PageUp", 0, true },
} do
  key(shift[1])
  wait(shift.pause or 1.1)
  assert(car.currentGear == shift[2] and car.NeutralGear == shift[3], "shift " .. index)
end
