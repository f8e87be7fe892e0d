-- The hero's powers, flight, rope, climb, swing and grab. Each is set off by its control, at robots and from places
-- and aims that the test sets out. An argument names a folder for pictures.
local city, level = require "lib.city", require "level"

local game = level.play_alone(60)
local hero = game.Spidy
local powers, body = hero:component "myPowerHandler", hero:component "physics.Body"

local function picture(name)
  if arg[1] then screenshot(("%s/%06.2f_%s.png"):format(arg[1], now(), name)) end
end

local function settle()
  local character = hero:component "kits.Character"
  wait_until(function() return character.grounded and can_tap "Power0" end, 8, "the powers to return")
  assert(body.useGravity and not body.kinematic)
  level.to_street(game)
  game.Cam_Robot:component("ThirdPersonOrbitCamBasicnew").angleH = 0
end

-- Each power, with the seconds at which it looks its best, kills a robot and gives the buttons back.
for id, climax in pairs { [0] = 0.7, 0.6, 2.6, 0.8, 1.1, [6] = 0.8, [7] = 0.6 } do
  settle()
  local robot = level.robot_ahead(game, 7)
  tap("Power" .. id)
  wait(climax)
  picture("power" .. id)
  wait_until(function() return not robot.shown end, 3, "power " .. id .. " to kill")
end

-- His rage art takes him up into the thunder with his wings spread and leaning into the flight, and strikes all round;
-- no other power cuts into it, nor it into theirs.
do
  settle()
  local robot = level.robot_ahead(game, 7)
  local wings, looks = find "Chest/Wings", find "HeroLooks"
  tap "Rage"
  wait(1.3)
  picture "rage"
  assert(wings.shown and looks.forward.y < -0.1 and find("ThunderCamera").shown, "flies with wings spread")
  assert(not can_tap "Power0" and not can_tap "Rage", "the powers stand aside")
  wait_until(function() return not robot.shown end, 2, "the rage art to kill")
  wait(1)
  assert(not wings.shown and math.abs(looks.forward.y) < 1e-3 and can_tap "Power0", "and lands upright")
  settle()
  tap "Power0"
  step(2)
  assert(not can_tap "Rage", "nor does it cut into another power")
end

-- A power pressed in the air does not leave him hanging there.
settle()
city.tap "Jump"
wait(0.6)
assert(hero.position.y > 1.5, "jumps")
tap "Power0"
settle()

-- The grab takes him to the enemy.
local robot = level.robot_ahead(game, 14)
wait(0.5)
tap "Grab"
wait(0.4)
picture "grab"
wait(0.6)
assert((robot.position - hero.position):length() < 4 and not robot.shown, "the grab reaches and strikes the robot")

-- The swing carries him far ahead and ends on the ground.
settle()
local start = hero.position
tap "Swing"
wait(0.7)
picture "swing"
wait(3)
assert((hero.position - start):length() > 15, "swings ahead")

-- A rope shot at the sky ends by itself.
settle()
drag("LookPad", 0, 200, 0.2)
tap "Rope"
wait(0.3)
assert(not powers.ropeNow and body.useGravity and not find("RopeLine").shown, "a missed shot ends rope mode")

-- The rope pulls him up to a wall although his aim meets nothing meanwhile; he climbs on, and lets go.
local camera = game.Cam_Robot:component "ThirdPersonOrbitCamBasicnew"
hero.position, camera.angleH, camera.angleV = vec(-8, 0.1, 27), 0, 10
wait(0.5)
tap "Rope"
wait(1.5)
picture "rope"
assert(powers.move2B, "the rope catches the building")
wait_until(function() return powers.at_Climb end, 4, "the climb")
assert(hero.position.z > 30 and hero.position.y > 3, "the pull keeps its target")
camera.angleH, camera.angleV = 0, 0
wait(1.5)
local height = hero.position.y
city.stick(0, 1)
wait(1.5)
picture "climb"
assert(hero.position.y > height + 1, "climbs")
city.stick(0, 0)
wait(0.5)
city.tap "Jump"
settle()
assert(not powers.ropeNow)

-- Flight rises to the cruising height, where his flight behaviour moves him and the character kit stands down. He
-- flies and turns the way the camera looks, his buttons take him up and down but not far beneath the cruising
-- height, BOOST doubles his speed, and firing turns him to the view. It ends when he turns into the car.
local kit, flight = hero:component "kits.Character", hero:component "FlyBehaviournew"
local function heading_off(yaw) return math.abs((hero.forward:heading() - yaw + 180) % 360 - 180) end
city.tap "FirstFlight"
wait(4)
assert(hero.position.y > 29 and game.Player_Demage == 500)
assert(flight.fly and not kit.enabled and not body.useGravity, "the flight behaviour flies him")
city.hold("FlightButtons/Down", true)
wait(3)
city.let_go()
assert(hero.position.y < 22 and hero.position.y > 19.9, "sinks, to ten metres beneath the cruising height")
city.hold("FlightButtons/Up", true)
wait(2)
city.let_go()
assert(hero.position.y > 35, "climbs")
camera.angleH = 90
city.stick(0, 1)
wait(2)
assert(heading_off(90) < 10 and body.velocity.x > 15, "flies where the camera looks")
picture "flight"
city.hold("FlightButtons/Boost", true)
wait(2)
assert(body.velocity:length() > 30, "boosts")
city.let_go()
wait(1.5)
drag("HeroControls/LookPad", 200, 0)
assert(heading_off(camera.angleH) > 30, "the view has turned away from him")
press "HeroControls/Fire"
wait(0.5)
picture "flight_fire"
release "HeroControls/Fire"
assert(heading_off(camera.angleH) < 2, "faces where he fires")

-- A swing, a rope or a wall that he flies into brings him down out of flight; the rope and the wall leave him
-- climbing, and the character kit has him again once he lets go.
local function take_off()
  city.tap "Flight"
  wait(4)
  assert(powers.chk_Fly and flight.fly)
end
tap "Swing"
wait(0.5)
assert(powers.skySwingMove and not powers.chk_Fly and not game.isFlyMode, "the swing ends the flight")
settle()
take_off()
hero.position, camera.angleH, camera.angleV = vec(-8, 18, 20), 0, 0
wait(0.5)
tap "Rope"
wait_until(function() return powers.at_Climb end, 6, "the climb from flight")
assert(not powers.chk_Fly and not game.isFlyMode and hero.position.z > 50, "the rope ends the flight at the wall")
wait(1.5)
city.tap "Jump"
settle()
take_off()
-- South of the tower that rises above the cruising height.
hero.position, camera.angleH, camera.angleV = vec(-12, 30, 90), 0, 0
city.stick(0, 1)
wait_until(function() return powers.at_Climb end, 4, "the hold on the tower")
city.let_go()
assert(not powers.chk_Fly and not flight.fly and not game.isFlyMode, "the hold ends the flight")
wait(1)
picture "tower"
city.tap "Jump"
settle()
assert(kit.enabled and not flight.enabled, "the kit moves him again")
take_off()
city.tap "ToCar"
wait(4)
assert(not powers.chk_Fly and not game.isFlyMode and game.Player_Demage == 250 and game.Vehicle.position.y < 1)
