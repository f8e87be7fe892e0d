-- How a rescue level ends other than by a clean win, and what a pause does to its clock.

local menus = require "lib.menus"
local rescue = require "lib.rescue"

local function start(game, options)
  restart()
  menus.start(game, options)
  rescue.pass_film()
  return component "GameManager", component "Ui_Handler"
end

local function seconds_left() return tonumber(find("Clock/Value"):component("ui.Text").text) end

local function a_pause_holds_the_clock_and_a_time_out_is_final()
  local manager, results = start("animal_rescue", { level = 9, settings = { VibR = 1 } })
  wait(10)
  key "Escape"
  local left, balance = seconds_left(), setting "TotalCoins"
  wait(5)
  menus.tap "Resume"
  menus.wait_until(function() return not results.Pause_Pannel.active end)
  wait(3)
  assert(math.abs(left - 3 - seconds_left()) <= 1, "the clock goes on from the time that was left")

  menus.wait_until(function() return results.Fail_Pannel.active end, left, "the time-out")
  assert(#asked "Vibration" == 1)
  results:GameCompleted()
  assert(setting "TotalCoins" == balance and setting "LevelLock2" == 8, "a failed level cannot still be won")

  menus.tap "Failed/Window/Buttons/Retry"
  menus.wait_until(function() return not manager.exists end, 10, "the restart")
end

local function driving_into_a_lake_fails()
  local _, results = start("animal_rescue", { level = 1 })
  local plan = module "rescue.worlds.reserve_plan"
  rescue.board()
  local from = component("GameManager").Ambulance.position
  rescue.drive({ { from.x, from.z }, plan.forks.east, plan.lakes[1] }, function()
    return advert_showing() or results.Fail_Pannel.active
  end)
  assert(seconds_left() > 60, "the water ended it, not the clock")
  menus.tap "Failed/Window/Buttons/Home"
  menus.wait_for_scene "Mode"
end

local function a_win_pays_once_and_stands()
  local _, results = start("city_rescue", { level = 6 })
  local balance = setting "TotalCoins"
  rescue.win()
  results:GameCompleted()
  results:GameFail()
  assert(setting "TotalCoins" == balance + 1800 and not results.Fail_Pannel.active)
end

local function the_phone_call_leads_into_the_level()
  restart()
  menus.start("city_rescue", { level = 5 })
  rescue.pass_film(true)
  assert(time_scale() == 1)
  rescue.win()
end

local function stored_choices_without_an_entry_play_the_first()
  restart()
  for name, value in pairs { Mode = 2, CurrentLevel2 = 10, CurrentVehicle = 9, RS_Player = "Spider", RS_Number = 2 } do
    set_setting(name, value)
  end
  load_scene "Rescue"
  wait(3)
  local manager = component "GameManager"
  assert(manager.LevelCount == 11 and manager.Ambulance == manager.Vehicles[1])
end

a_pause_holds_the_clock_and_a_time_out_is_final()
driving_into_a_lake_fails()
a_win_pays_once_and_stands()
stored_choices_without_an_entry_play_the_first()
the_phone_call_leads_into_the_level()
