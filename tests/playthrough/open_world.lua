-- Wins a level of the open world: 1 is the raid, 2 the baby, and from 3 on the phone rings.
-- A lost mission is tried again through its RETRY button, up to MOST_TRIES times in all.
local menus = require "lib.menus"
local outcome = require "lib.outcome"
local player = require "lib.open_world_player"

local level = tonumber(arg[1] or 1)
local MOST_TRIES = 4

local function go_to(name, button)
  local zone = find(name)
  assert(zone.active, name .. " is not marked")
  assert(player.approach(zone, 1, 90), "he does not reach " .. name)
  if not button then return end
  while not can_tap(button) do player.pass() end
  tap(button)
end

local function raid()
  player.chat()
  assert(not can_tap "Laser", "the laser is offered before the raid")
  go_to "RaidStart"
  go_to "RaidMiddle"
  go_to("RaidEnd", "StartRaid")
  assert(has_text "0 / 5")
  local deadline = now() + 120
  while not has_text "5 / 5" do
    assert(now() < deadline, "the raiders hold out")
    player.hunt()
  end
end

local function baby()
  player.chat()
  go_to("BabyPickUp", "TakeBaby")
  assert(find("CarriedBaby").active)
  go_to "BabyDropOff"
  assert(find("HandOver").active)
end

-- After a story mission: its panel leads on to the next one, in a scene loaded afresh.
local function next_story()
  local hero = player.hero
  player.take_next_mission()
  menus.wait_until(function() return not hero.exists end, 5, "the next mission's scene")
  assert(scene() == "OpenWorld" and setting "Game_Mission_Wise" == level)
end

local function phone_mission()
  assert(has_text("Level:_ " .. level - 2) and has_text " Wait For Mission Call..! ")
  player.answer_phone(player.fend_off)
  assert(has_text("0 / " .. level - 1))
  player.win_phone_mission()
  assert(has_text " Congratuation ")
end

-- After a phone mission: the next one starts in place, raised by one.
local function next_call()
  local number = level - 2
  player.take_next_mission()
  assert(setting "Game_Mission_Level" == number)
  wait(2)
  assert(player.hero.active and has_text("Level:_ " .. number + 1), "the next mission does not start in place")
  player.answer_phone(player.fend_off)
end

player.start(level)
local started, balance, tries = now(), setting "TotalCoins", 0
player.attempt(function()
  tries = tries + 1
  if level == 1 then raid() elseif level == 2 then baby() else phone_mission() end
end, MOST_TRIES)
assert(level <= 2 or setting "TotalCoins" > balance, "the mission pays nothing")
outcome.won { health = component("VN_Health")._Current, seconds = now() - started, tries = tries }
if level <= 2 then next_story() else next_call() end
