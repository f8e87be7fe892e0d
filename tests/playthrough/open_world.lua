-- Wins a level of the open world: 1 is the raid, 2 the baby, and from 3 on the phone rings.
local menus = require "lib.menus"
local outcome = require "lib.outcome"
local player = require "lib.open_world_player"

local level = tonumber(arg[1] or 1)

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
  while #tagged "Human" > 0 do
    assert(now() < deadline, "the raiders hold out")
    player.hunt()
  end
  assert(has_text "5 / 5")
end

local function baby()
  player.chat()
  go_to("BabyPickUp", "TakeBaby")
  assert(find("CarriedBaby").active)
  go_to "BabyDropOff"
  assert(find("HandOver").active)
end

local function story(mission, won)
  mission()
  won()
  local hero = player.hero
  player.take_next_mission()
  menus.wait_until(function() return not hero.exists end, 5, "the next mission's scene")
  assert(scene() == "OpenWorld" and setting "Game_Mission_Wise" == level)
end

local function phone_mission(won)
  local number, balance = level - 2, setting "TotalCoins"
  assert(has_text("Level:_ " .. number) and has_text " Wait For Mission Call..! ")
  player.answer_phone()
  assert(has_text("0 / " .. number + 1))
  player.win_phone_mission()
  won()
  assert(has_text " Congratuation " and setting "TotalCoins" > balance)
  player.take_next_mission()
  assert(setting "Game_Mission_Level" == number)

  wait(2)
  assert(player.hero.active and has_text("Level:_ " .. number + 1), "the next mission does not start in place")
  player.answer_phone()
end

local began

local function won()
  outcome.won { health = component("VN_Health")._Current, seconds = now() - began, tries = 1 }
end

player.start(level)
began = now()
if level <= 2 then
  story(level == 1 and raid or baby, won)
else
  phone_mission(won)
end
