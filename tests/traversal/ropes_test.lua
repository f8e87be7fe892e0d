-- Each rope move starts, arrives and gives control back. With a folder as its argument it also takes pictures.
local player = require "player"

local check, push = player.check, player.push
local WALL = vec(0, 5, 4)
local FAR_TOWER = [[object { name = "Building", tag = "FreeClimb", layer = "Building", position = { -45, 6, 0 },
  physics.BoxCollider { size = { 6, 12, 6 } } }]]

local function check_arrives(point, seconds, what)
  wait_until(player.hanging, seconds, what)
  wait(0.6)
  check((player.hero.position - point):length() < 1.5, what .. " ended elsewhere")
end

local function check_lets_go(what)
  wait(0.6)
  tap "JumpButton"
  player.check_in_control(0, what)
end

local function throw_pulls_to_the_wall()
  player.start("vFreeClimb_KRV", vec(-3, 0, -20))
  local thrower, crosshair = component "my_RopeThrow", component("ui.Icon", find "Crosshair")
  player.aim(vec(-30, 9, 4))
  check(not thrower.isThowAble and crosshair.color.r > crosshair.color.g, "the crosshair is not red on the sky")
  player.aim(WALL)
  check(thrower.isThowAble and crosshair.color.g > crosshair.color.r, "the crosshair is not green on a wall")
  tap "RopeButton"
  for index = 1, arg[1] and 12 or 0 do
    wait(index < 9 and 0.08 or 0.3)
    screenshot(("%s/throw_%02d.png"):format(arg[1], index))
  end
  check_arrives(WALL, 4, "the pull")
  wait(2)
  check(component("render.Camera", find "HeroLens").fieldOfView > 70, "the view did not widen")
  check_lets_go "after the pull"
end

local function short_pull_leaves_him_solid()
  player.start("vFreeClimb_KRV", vec(0, 0, 1.5))
  player.aim(vec(0, 3, 4))
  tap "RopeButton"
  check_arrives(vec(0, 3, 4), 0.95, "the short pull")
  check_lets_go "after a pull of under a second"
end

local function from_wall_to_wall_and_onto_the_roof()
  player.start("vFreeClimb_KRV", vec(0, 0, 1), FAR_TOWER)
  push(0, 1, 2.2)
  local far = vec(-42, 7, 0)
  player.aim(far)
  tap "RopeButton"
  check(not player.hanging(), "the throw did not leave the wall")
  check_arrives(far, 5, "the second pull")
  push(0, 1, 5, function() return player.climber.inClimbUp end)
  player.check_in_control(12, "the climb-up after a throw from a wall")
end

local function unholdable_wall_drops_him()
  player.start("vFreeClimb_KRV", vec(-45, 0, -15), (FAR_TOWER:gsub("FreeClimb", "Untagged")))
  player.aim(vec(-45, 6, -3))
  tap "RopeButton"
  wait_until(function() return player.hero.position.y > 5 end, 3, "the pull")
  player.check_in_control(0, "a wall that cannot be held")
end

local function handler_pulls_and_climbs()
  player.start("vFreeClimb_SA", vec(0, 0, -20))
  local handler, powers = component "TPC_RopeHandler", find "Powers"
  player.aim(WALL)
  key "X"
  check(handler.Rope_Start and not powers.shown, "the pull did not start")
  wait_until(function() return handler.Rope_Climb end, 3, "the arrival")
  check(powers.shown, "the controls stayed hidden")
  push(0, 1, 1, player.hanging)
  check(player.hanging(), "did not take hold")
  check_lets_go "after the rope climb"
  check(not handler.Rope_Climb, "the rope climb did not end")

  player.start("vFreeClimb_SA", vec(9, 0, -20))
  player.aim(vec(9, 5, 4))
  key "X"
  handler = component "TPC_RopeHandler"
  wait_until(function() return handler.Rope_Climb end, 3, "the rope climb at a wall without a trigger")
  push(0, 1, 1, player.hanging)
  check_lets_go "after a pull to a wall without a trigger"

  player.start("vFreeClimb_SA", vec(-45, 0, -15), (FAR_TOWER:gsub("FreeClimb", "Untagged")))
  player.aim(vec(-45, 6, -3))
  key "X"
  wait_until(function() return player.hero.position.y > 5 end, 3, "the pull to a wall that cannot be held")
  player.check_in_control(0, "a pull to a wall that cannot be held")
  check(find("Powers").shown and not component("TPC_RopeHandler").Rope_Climb, "the controls stayed hidden")
end

local function rope_zips()
  player.start("vFreeClimb_SA", vec(9, 0, -20))
  player.aim(vec(-30, 9, 4))
  tap "Rope"
  component("TPC_Rope"):Startjum1()
  player.check_in_control(0, "a zip at the sky")
  check(find("Powers").shown and not find("Line").shown and player.hero.position.z < -15, "a miss left its marks")

  local point = vec(9, 5, 4)
  player.aim(point)
  tap "Rope"
  check(not find("Powers").shown and find("Line").shown, "the zip did not start")
  check_arrives(point, 3.5, "the zip")
  check_lets_go "after the zip"
  check(find("Powers").shown, "the controls stayed hidden")

  player.start("vFreeClimb_SA", vec(9, 0, -20))
  component("TPC_Rope").gBuil = { "Building" } -- The zip's end now follows the aim.
  player.aim(point)
  tap "Rope"
  drag({ 640, 400 }, 0, 300, 0.1)
  wait(3.1)
  check(player.hero.position.y > 7 and player.hero.position.x > 7, "looking at the sky lost the zip its point")
end

local function web_zips()
  player.start("vFreeClimb", vec(0, 0, -20))
  player.aim(WALL)
  tap "Swing"
  wait(3.2)
  check((player.hero.position - WALL):length() < 2, "the web zip did not arrive")
  push(0, 1, 1, player.hanging)
  check(player.hanging(), "did not take hold after the zip")
  check_lets_go "after the web zip"
end

local function sky_swings(class, seconds)
  player.start(class, vec(-20, 0, -100))
  tap "SkySwing"
  wait(1.2)
  check(player.hero.position.y > 4 and player.hero.position.z > -96, "the swing went nowhere")
  wait(seconds)
  player.check_in_control(0, "after the sky swing")
end

local function web_grabs_an_enemy()
  player.start("vFreeClimb", vec(-20, 0, 0), [[object { tag = "Enemy", layer = "Enemy", position = { -24, 0, 5 },
    physics.SphereCollider { isTrigger = true }, object {}, object {}, object { position = { 0, 1, 0 } } }]])
  tap "GrapEnem"
  wait(1)
  check((player.hero.position - vec(-24, 0, 5)):length() < 1 and not find("Line").shown, "the grab did not arrive")
  player.check_in_control(0, "after the grab")
end

local function a_punch_in_the_air_does_not_leave_him_there()
  player.start("vFreeClimb", vec(-20, 0, 0))
  player.hero.position = vec(-20, 6, 0)
  wait(0.3)
  component("MyRobeHandler"):Power_AcTive()
  wait(2)
  player.check_in_control(0, "after a punch in the air")
end

throw_pulls_to_the_wall()
short_pull_leaves_him_solid()
from_wall_to_wall_and_onto_the_roof()
unholdable_wall_drops_him()
handler_pulls_and_climbs()
rope_zips()
web_zips()
sky_swings("vFreeClimb_SA", 2)
sky_swings("vFreeClimb", 8)
web_grabs_an_enemy()
a_punch_in_the_air_does_not_leave_him_there()
