-- kill_victim.lua JOURNAL: shops and plays without end, and prints a line at the moment it wants to be killed.
local menus = require "lib.menus"
local player = require "lib.random_player"

local SHOP_GAMES = { "city_rescue", "animal_rescue", "stunt", "puzzle" }
local OTHER_GAMES = { "shoot", "transform", "fight", "open_world" }

local function cue()
  print "now"
  io.stdout:flush()
end

local function shop(game)
  menus.launch()
  tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode(game)
  for _ = 1, math.random(2) do
    wait(math.random())
    tap "Next"
    menus.tap "Buy"
  end
end

journal_settings(arg[1])
set_setting("TotalCoins", 1000000)
if math.random(2) == 1 then
  shop(player.pick(SHOP_GAMES))
else
  player.enter(player.pick(math.random(2) == 1 and SHOP_GAMES or OTHER_GAMES))
  player.play(math.random() ^ 2 * 30)
end
step(math.random(0, 70))
cue()
-- At full speed a kill can fall inside a write; at the window's pace it falls soon after the last purchase or change.
local paced = math.random(3) > 1
while true do
  if paced then os.execute "sleep 0.016" else player.play(1) end
  step(1)
end
