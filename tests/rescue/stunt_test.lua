-- What can happen in a stunt run besides a clean win.

local driver = require "lib.stunt_driver"
local menus = require "lib.menus"

local function start(options)
  restart()
  menus.start("stunt", options)
  return wait_until(function() return component "StuntGameManager" end, 5)
end

local function near(object, other) return (object.position - other.position):length() < 1 end

local function a_spare_car_can_be_taken_and_respawns_in_its_own_bay()
  local manager = start { level = 5, vehicle = 5 }
  wait(2)
  assert(manager.C_Tem_1 == manager.cars[4] and manager.C_Tem_2 == manager.cars[6], "no car is offered twice")
  local car = driver.get_in "DrivingCar3"
  assert(car == manager.cars[6] and not manager.blockCollider.active)
  driver.drive(5, function(node) return node.z > 50 end)
  tap "Respawn"
  assert(near(car, manager.carPos[2]))
end

local function a_faller_shown_again_starts_from_the_top()
  start { level = 1 }
  local landing, faller = find "Landing", find "Landing/RobotFaller"
  wait_until(function() return landing.active end, 30, "the dive to reach the landing")
  wait_until(function() return not landing.active end, 30, "the dive to land")
  local drop = find "Landing/Drop"
  assert(not near(faller, drop), "the faller never fell")
  landing.shown = true
  step(1)
  assert(near(faller, drop), "the faller starts where it landed")
end

local function a_second_set_up_leaves_the_run_alone()
  local manager = start { level = 3 }
  local car = driver.get_in()
  local start_spot = car.position
  driver.drive(3, function(node) return node.z > 50 end)
  manager:Check()
  step(3)
  assert((car.position - start_spot):length() > 20, "the car is put back at the start")
end

local function a_checkpoint_a_pause_and_a_fall()
  local manager = start { level = 3 }
  local car = driver.get_in()
  local rider = car:component "HeroStunt"
  local index = driver.drive(3, function(node) return node.gap end)
  assert(rider.hero.active, "the hero rides the jump")
  driver.drive(3, function(node) return node.lane end, index)
  assert(not rider.hero.active and manager.respawnPosition.name == "Checkpoint")

  key "Escape"
  local paused_at = car.position
  wait(2)
  assert((car.position - paused_at):length() < 0.01, "a pause freezes the car")
  menus.tap "Resume"
  menus.tap "Respawn"
  assert(near(car, manager.respawnPosition))

  -- Backwards off the landing, into the gap. The clock stops there.
  key("S", true)
  menus.wait_until(function() return component("Ui_Handler").Fail_Pannel.active end, 30, "the fall")
  key("S", false)
  local clock = find("Hud/Clock/Value"):component "ui.Text"
  local failed_at = clock.text
  wait(3)
  assert(clock.text == failed_at, "the clock counts on under the fail panel")
end

-- A hero who walks slowly into the glowing ring after the dive and stops just inside its edge takes the car.
local function standing_in_the_start_ring_takes_the_car()
  local manager = start { level = 1 }
  menus.wait_until(function() return can_tap "Stick" end, 20, "the hero on foot")
  local ring, camera = find "start_stunt", component("ThirdPersonOrbitCamBasic").object
  local inside = 2.6 -- Metres from its middle; the ring is drawn 2.9 m round.
  wait_until(function()
    local way = (ring.position - manager.Player.position):flat()
    if way:length() < inside or not manager.Player.active then return true end
    way = way:normalized() * 0.35
    stick("Stick", way:dot(camera.right), way:dot(camera.forward:flat():normalized()))
  end, 40, "the hero to walk into the ring")
  release()
  wait_until(function() return manager.Stunt_Car.active and not manager.Player.active end, 4, "the hero to take the car")
end

-- Taps the fly button of `canvas` twice: the hero in play takes off, then comes down.
local function fly_and_land(hero, canvas)
  local flight, ground = hero:component "FlyBehaviour", hero.position.y
  tap(canvas .. "/Fly")
  wait(1.5)
  assert(flight.fly and hero.position.y > ground + 1, "the hero takes off")
  tap(canvas .. "/Fly")
  wait(3)
  assert(not flight.fly and math.abs(hero.position.y - ground) < 0.1, "the hero lands")
end

local function the_fly_button_lifts_the_hero_on_foot_in_both_games()
  local manager = start { level = 2 }
  menus.wait_until(function() return can_tap "PlayerCanvas/Fly" end, 20, "the fly button")
  fly_and_land(manager.Player, "PlayerCanvas")

  restart()
  for name, value in pairs { Mode = 1, CurrentLevel = 0, RS_Player = "Spider", RS_Number = 2 } do
    set_setting(name, value)
  end
  load_scene "Rescue"
  wait(1.5)
  local rescue = component "GameManager"
  rescue:Chk_Coins()
  menus.tap "Start"
  step(2)
  fly_and_land(rescue.Player, "PlayerCanvas")
end

local function the_hero_on_foot_does_not_finish()
  local manager = start { level = 2 }
  menus.wait_until(function() return can_tap "PlayerCanvas/Fly" end, 20, "the hero on foot")
  local finish = component "EndPointCheck"
  manager.Player.position = finish.object.position + vec(0, 1, 0)
  wait(1)
  assert(not finish.finalCam.active and manager.Player.active, "only the car finishes")
end

local function stored_choices_without_an_entry_play_the_first()
  restart()
  for name, value in pairs { Mode = 3, CurrentLevel3 = 12, CurrentStuntCar = -1, RS_Player = "Robot", RS_Number = 1 } do
    set_setting(name, value)
  end
  load_scene "Rescue"
  wait(3)
  local manager = component "StuntGameManager"
  assert(manager.C_LvL == 0 and manager.Stunt_Car == manager.cars[1] and manager.diving.active)
end

local function every_control_of_the_car_comes_up_with_it()
  start { level = 2 }
  driver.get_in()
  local rig = find "DrivingControls"
  find("DrivingControls/Boost").shown = false -- as a control left off when the rig was last put away
  rig.shown = false
  rig.shown = true
  for _, control in ipairs(rig.children) do assert(control.active, control.name .. " stayed hidden") end
  assert(can_tap "Boost" and can_tap "Respawn" and can_tap "LookBack")
end

a_spare_car_can_be_taken_and_respawns_in_its_own_bay()
every_control_of_the_car_comes_up_with_it()
a_faller_shown_again_starts_from_the_top()
a_second_set_up_leaves_the_run_alone()
standing_in_the_start_ring_takes_the_car()
the_fly_button_lifts_the_hero_on_foot_in_both_games()
the_hero_on_foot_does_not_finish()
a_checkpoint_a_pause_and_a_fall()
stored_choices_without_an_entry_play_the_first()
