-- Takes and drives the open world's vehicles through the on-screen controls.
local player = require "lib.open_world_player"

local driver = {}

local held = {}

--- Presses or releases a pedal, as far as it can be reached.
function driver.hold(pedal, down)
  local control = "VehicleControls/" .. pedal
  if down and not held[pedal] and can_tap(control) then
    press(control)
    held[pedal] = true
  elseif not down and held[pedal] then
    release(control)
    held[pedal] = nil
  end
end

function driver.let_go()
  release()
  held = {}
end

local function prompt()
  for _, name in ipairs { "EnterCar", "EnterBike", "WalkToDoor" } do
    if can_tap(name) then return name end
  end
end

--- Runs to a vehicle's zone, the driver's door unless another is named, and gets in. False when it gets away.
function driver.board(vehicle, zone_name)
  local zone = vehicle:find(zone_name or "Handle")
  local function there() return not zone.exists or player.distance_to(zone.position) < 1.4 and prompt() end
  if not player.run(function() return zone.position end, there, 40) or not zone.exists or not prompt() then
    return false
  end
  tap(prompt())
  local deadline = now() + 10
  while not can_tap "VehicleControls/Gas" and now() < deadline do player.pass() end
  driver.vehicle, driver.gauges, held = vehicle, component("AIVehicle", vehicle), {}
  return now() < deadline
end

--- One moment of driving toward a point at up to `speed` on the dial.
function driver.head_for(point, speed)
  local vehicle, going = driver.vehicle, driver.gauges.vehicleSpeed
  local way = (point - vehicle.position):flat()
  local turn = (way:heading() - vehicle.forward:heading() + 180) % 360 - 180
  if math.abs(turn) > 25 then speed = math.min(speed, 22) end
  driver.hold("Left", turn < -4)
  driver.hold("Right", turn > 4)
  driver.hold("Gas", going < speed)
  driver.hold("Brake", going > speed + 10)
  player.pass(2)
  return way:length()
end

function driver.drive_to(point, speed, within)
  local deadline = now() + 30
  repeat
    assert(now() < deadline, ("he drives to %s, not to %s"):format(driver.vehicle.position, point))
    local left = (point - driver.vehicle.position):flat():length()
  until driver.head_for(point, math.min(speed, 18 + 2 * left)) < (within or 7)
end

function driver.get_out()
  driver.let_go()
  driver.hold("HandBrake", true)
  wait_until(function() return driver.gauges.vehicleSpeed < 3 end, 15, "the vehicle to stop")
  driver.let_go()
  tap(can_tap "LeaveCar" and "LeaveCar" or "LeaveBike")
  wait_until(function() return not player.hero.parent and can_tap "Punch" end, 6, "the hero to get out")
end

return driver
