-- A level's start, pause, refill, loss and win, and what they store and report.
local level, menus = require "level", require "lib.menus"

local LARGEST_BALANCE = 2147483647

local function picture(name)
  if arg[1] then screenshot(("%s/%06.2f_%s.png"):format(arg[1], now(), name)) end
end

local function reported(event) return table.concat(events(), " "):find(event, 1, true) end

local function press_in(panel, button)
  menus.wait_until(function() return find(panel).active end, 10, panel)
  wait(0.5)
  picture(panel)
  menus.tap(panel .. "/Window/Buttons/" .. button)
end

local function wait_for_reload(game)
  menus.wait_until(function() return not game.exists end, 10, "the reload")
  assert(scene() == "GamePlay")
end

-- Play and the lesson, each pressed before it has stopped the time, leave it running.
local game = level.load(3)
menus.tap "MissionPanel/Window/Buttons/Play"
wait(1.5)
picture "lesson"
assert(game.is_Car and time_scale() == 1)
menus.tap "Lesson"
wait(2)
assert(game.is_Tank and time_scale() == 1)

-- A pause takes the enemies away and stops the clocks.
wait_until(function() return find("Robot1").active end, 5, "a robot")
tap "Status/Pause"
local counted = game.gpuimnew_hs._H30s_Start
wait(3)
assert(not find("Robot1").active and game.gpuimnew_hs._H30s_Start == counted)
press_in("PausePanel", "Resume")
assert(find("Robot1").active)
menus.tap "Status/Pause"
menus.tap "PausePanel/Window/Buttons/Restart"
wait_for_reload(game)
assert(reported "M_Shooting_3_Try")

-- Standing under fire brings the offer, the alarm and the last chance; an advert refills the bar.
game = level.play(20)
local bar = game.gpuimnew_hs
assert(math.abs(bar._Current - (1 - 2 * bar._Down)) < 1e-6)
menus.wait_until(function() return bar._H30s_Active end, 55, "the offer")
local frozen = bar._Current
wait(5)
assert(frozen < 0.9 and bar._Current == frozen)
press_in("RefillOffer", "Skip")
menus.wait_until(function() return can_tap "Alarm" end, 240, "the alarm")
picture "alarm"
menus.wait_until(function() return bar._H0p_Active end, 120, "the last chance")
assert(has_text "0%" and not game.FailPannel.shown)
press_in("LastChance", "Refill")
menus.watch_advert()
assert(bar._Current > 0.95 and not bar.dnt and game.Spidy.layer == "Player")

-- Water fails the level, which pays nothing.
local balance = setting "TotalCoins"
game.coinsEarned = 500
game.Spidy.position = vec(0, 1, -178)
press_in("FailPanel", "Retry")
wait_for_reload(game)
assert(setting "TotalCoins" == balance and reported "M_Shooting_20_Fail")

-- A form that missiles destroy does not leave the level running without a panel.
game = level.play_alone(20)
game.Spidy:component("Player").Death = true
game.Spidy:component("Player"):DamagePlayer(500)
assert(not game.Spidy.shown and game.FailPannel.shown)

-- Kills after the win pay no second time, the balance and the unlock key stop at their ends, and Next goes on.
set_setting("FM_UnLock_Tf", 99)
game = level.play_alone(8, "transform")
assert(game.isFlyMode, "in Transform he takes off by himself")
game.score, game.coinsEarned, balance = game.requiredScore, 700, setting "TotalCoins"
for _ = 1, 3 do
  game:UpdateScore()
  step(5)
end
assert(setting "TotalCoins" == balance + 700)
wait(3.5)
picture "finale"
-- The cars parked behind the parade are each one of the four.
for spot, number in pairs { ParkedLeft = 2, ParkedRight = 4 } do
  for index = 1, 4 do assert(find(spot .. "/" .. spot .. "Car" .. index).shown == (index == number), spot) end
end
set_setting("TotalCoins", LARGEST_BALANCE - 5)
press_in("VictoryPanel", "DoubleCoins")
menus.watch_advert()
assert(setting "TotalCoins" == LARGEST_BALANCE)
menus.tap "Continue"
menus.leave_results "Next"
wait_for_reload(game)
assert(setting "FM_UnLock_Tf" == 99 and setting "selectedLevel" == 8)

-- In Transform a level that starts in a vehicle starts no flight, then or at a later change of form.
game = level.play_alone(4, "transform")
wait(3)
assert(game.is_Dino and not game.isFlyMode and not component("EnemiesSpawner").Chk_fly)
