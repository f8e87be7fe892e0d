-- The ambulance, driven by its stick, does not snag: it climbs or slides along a kerb, and pressed against a wall or a
-- lamp post it still turns, drives off, and backs away.

local function open(yaw, obstacle)
  load_scene("Handling", ([[
    local car, environment, kit = require "kits.car", require "art.environment", require "ui.kit"
    local props, vehicles = require "art.props", require "art.vehicles"
    local function box(name, at, size)
      return object { name = name, position = at, physics.BoxCollider { size = size } }
    end
    local obstacles = {
      kerb = box("Pavement", { 0, 0.06, 12 }, { 200, 0.12, 10 }),
      wall = box("Wall", { 0, 2, 8 }, { 200, 4, 1 }),
      lamp = props.lamp { position = { 1, 0, 5.2 } },
    }
    local van = car.drivable {
      name = "Van", rotation = { 0, %d, 0 }, model = vehicles.ambulance {}, handling = car.handling.van,
    }
    return scene {
      environment.outdoors { sky = "day" },
      box("Road", { 0, -2, 0 }, { 400, 4, 400 }),
      obstacles[%q], van, car.camera { target = van },
      kit.canvas { name = "Controls", kit.stick { name = "Stick" } },
    }
  ]]):format(yaw, obstacle))
  wait(0.5)
  return find "Van"
end

local function turned(van, from) return math.abs((van.forward:heading() - from + 180) % 360 - 180) end

-- Driven at the kerb at 30 degrees, it rides up onto the pavement without slowing much.
local function over_the_kerb()
  local van = open(30, "kerb")
  stick("Stick", 0, 1)
  wait_until(function() return van.position.z > 12 end, 6, "the ambulance to get onto the pavement")
  assert(math.abs(van.position.y - 0.12) < 0.1 and turned(van, 30) < 5, "it is thrown off its line by the kerb")
  stick("Stick", 0, 0)
end

-- Pressed against something with the gas held, steering swings it round, and it gets away forwards; then it backs
-- off the obstacle with the wheel turned.
local function turns_away(obstacle)
  local van = open(0, obstacle)
  stick("Stick", 0, 1)
  wait(3)
  local pressed = van.position
  assert(van:component("kits.Car"):forwardSpeed() < 1, "the ambulance is not held by the " .. obstacle)
  stick("Stick", 1, 1)
  wait_until(function() return turned(van, 0) > 45 end, 4, "the ambulance to turn away from the " .. obstacle)
  wait_until(function() return (van.position - pressed):flat():length() > 8 end, 6, "it to drive off")

  van = open(0, obstacle)
  stick("Stick", 0, 1)
  wait(3)
  pressed = van.position
  stick("Stick", -1, -1)
  wait_until(function() return (van.position - pressed):flat():length() > 6 end, 5, "it to back away")
  assert(turned(van, 0) > 20, "it backs away without turning")
  stick("Stick", 0, 0)
end

-- Pressed against something by a driver who dabs at the pedal and the wheel in turn, as with keys, it turns away all
-- the same.
local function dabbed_round(obstacle)
  local van = open(0, obstacle)
  stick("Stick", 0, 1)
  wait(1.5)
  local deadline = now() + 10
  while turned(van, 0) < 45 do
    assert(now() < deadline, "dabbing at the wheel does not turn the ambulance away from the " .. obstacle)
    stick("Stick", 0, 1)
    wait(0.2)
    stick("Stick", 1, 0)
    wait(0.2)
    stick("Stick", 0, 0)
    wait(0.5)
  end
end

over_the_kerb()
for _, obstacle in ipairs { "wall", "lamp" } do
  turns_away(obstacle)
  dabbed_round(obstacle)
end
