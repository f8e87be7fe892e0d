-- The plain walker and his orbit camera, boarding by key, and the vehicle camera.
local function start(position)
  local source = "local track = require 'test_track' return track.scene(%s, track.car { status = 'EmptyOff', %s })"
  load_scene("Track", source:format(position, "position = { 900, 0.7, 900 }"))
  wait(1)
  return find "Hero", find "Rig", find "Car"
end

local function hold(name, seconds)
  key(name, true)
  wait(seconds)
  key(name, false)
end

local function wall_at(position)
  return spawn(("return object { layer = 'Building', position = { %f, %f, %f }, %s }"):format(
    position.x, position.y, position.z, "physics.BoxCollider { size = { 4, 8, 0.2 } }"))
end

local hero, rig = start "{ 0, 0, 0 }"
local character = component "ThirdPersonCharacter"
hold("W", 2)
wait(1)
assert(hero.position.z > 4, "he does not walk away from the camera")
assert(math.abs((rig.position - hero.position):flat():length() - 2.4) < 0.1, "the camera does not follow")
wall_at(hero.position + vec(0, 0, -1.5))
step(2)
assert(hero.position.z - rig.position.z < 1.4, "the camera stays behind the wall")

hold("Space", 0.2)
assert(not character.m_IsGrounded and hero.position.y > 0.4, "he does not jump")
wait(2)
key("C", true)
wait(0.5)
hold("Space", 0.2)
assert(character.m_Crouching and character.m_IsGrounded, "he jumps from a crouch")
key("C", false)

-- Far from the origin, where a position that is read back is never exact.
local car
hero, rig, car = start "{ 898.2, 0, 900.4 }"
character = component "ThirdPersonCharacter"
local boarding, camera, gauges = component "DriveVehicle", component "VehicleCamera", component "AIVehicle"
local function reaches(status) wait_until(function() return boarding.playerCarStatus == status end, 5, status) end

camera.Switch = 3
hold("F", 0.2)
reaches "Sit"
wait(1)
assert(boarding.playerCarStatus == "Sit" and gauges.vehicleStatus == "Player" and hero.parent.name == "Seat")
assert(camera.Switch == 0, "a view that this vehicle lacks is kept")
assert(math.abs(car.position.z - rig.position.z - 7) < 0.1, "the view is not from behind")
local wall = wall_at(car.position + vec(0, 0, -4))
step(2)
assert(car.position.z - rig.position.z < 4, "the vehicle camera stays behind the wall")
destroy(wall)
key "C"
step(2)
assert((rig.position - car.position):length() < 0.1, "no fixed view")
key "C"
step(2)
assert(camera.Switch == 0)

local bumper, hand_brake = car:find "Bumper", find "HandBrake"
assert(not bumper.shown and not hand_brake.shown)
hold("W", 2)
assert(bumper.shown and hand_brake.shown, "speed arms neither the hit box nor the hand brake")
hold("Space", 8)

hold("F", 0.2)
reaches "Idle"
wait(1)
assert(not hero.parent and not camera.enabled and gauges.vehicleStatus == "EmptyOn" and character.m_IsGrounded)
assert(math.abs(car:find("Door").local_rotation.y) < 1, "the door stays open")
