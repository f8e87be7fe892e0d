-- Drives a stunt track by the on-screen controls, following its road by eye.

local menus = require "lib.menus"

local driver = {}

local GRIP = 9.5 -- The sideways acceleration that it dares, in m/s^2.
local SLALOM_SPEED, FULL_SPEED = 17, 33
local BRAKING = 9

local hold = require("lib.holder")()

function driver.let_go()
  for _, control in ipairs { "Gas", "Left", "Brake", "Right" } do hold(control, false) end
end

local function clear_way(node)
  local yaw = math.rad(node.yaw)
  return vec(node.x + math.cos(yaw) * (node.lane or 0), node.y, node.z - math.sin(yaw) * (node.lane or 0))
end

local function nearest(line, position, from)
  local best = from
  for index = math.max(1, from - 2), math.min(#line, from + 8) do
    if (vec(line[index]) - position):length() < (vec(line[best]) - position):length() then best = index end
  end
  return best
end

-- The speed from which it can still slow down for everything in sight.
local function safe_speed(line, index)
  local safe, distance = FULL_SPEED, 0
  for ahead = index, math.min(#line - 1, index + 14) do
    local length = (vec(line[ahead + 1]) - vec(line[ahead])):length()
    local turn = math.abs(math.rad(line[ahead + 1].yaw - line[ahead].yaw))
    local limit = line[ahead].lane and SLALOM_SPEED or math.sqrt(GRIP * length / math.max(turn, 1e-6))
    safe, distance = math.min(safe, math.sqrt(limit ^ 2 + 2 * BRAKING * distance)), distance + length
  end
  return safe
end

--- Walks to the marked place and waits to be in the car.
function driver.get_in(tag)
  local manager = component "StuntGameManager"
  menus.wait_until(function() return can_tap "Stick" or can_tap "Respawn" end, 20)
  local goal, camera = tagged(tag or "DrivingCar")[1], component "ThirdPersonOrbitCamBasic"
  wait_until(function()
    if not manager.Player.active then return true end
    local way = (goal.position - manager.Player.position):flat():normalized()
    stick("Stick", way:dot(camera.object.right), way:dot(camera.object.forward:flat():normalized()))
  end, 20, "the hero to reach the car")
  release()
  return manager.Stunt_Car
end

--- Drives on until `done(node)` holds, and gives the node's index.
function driver.drive(level, done, index)
  local line = module("rescue.stunt.lines")[level]
  local car = component("StuntGameManager").Stunt_Car
  local body, fail_panel = car:component "physics.Body", component("Ui_Handler").Fail_Pannel
  index = index or 1
  wait_until(function()
    assert(not fail_panel.active, "the car fell off near node " .. index)
    local speed = body.velocity:length()
    index = nearest(line, car.position, index)
    local aim = clear_way(line[math.min(#line, index + 2 + math.floor(speed / 12))])
    local drift = (aim - car.position):flat():normalized():dot(car.right) - 0.12 * body.angularVelocity.y
    local safe = safe_speed(line, index)
    hold("Left", drift < -0.02)
    hold("Right", drift > 0.02)
    hold("Gas", speed < safe)
    hold("Brake", speed > safe + 2)
    return done(line[index])
  end, 200, "the end of the drive")
  driver.let_go()
  return index
end

function driver.drive_to_finish(level, index)
  local camera = component("EndPointCheck").finalCam
  driver.drive(level, function() return camera.active end, index)
end

return driver
