-- The advert service's messages are built once, at the boot, and show over every later screen.
local menus = require "lib.menus"

local function count_named(name)
  local count = 0
  for _, keeper in ipairs(components("DontDestroy", nil, true)) do
    if keeper.object.name == name then count = count + 1 end
  end
  return count
end

local function play_puzzle_and_leave()
  menus.tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode "puzzle"
  menus.choose_player("puzzle", {})
  menus.choose_level("puzzle", 1)
  menus.wait_for_scene "PuzzleGameplay"
  wait(1)
  menus.tap "Back"
  menus.wait_for_scene "Mode"
  menus.tap "Back"
  menus.wait_for_scene "MainMenu"
end

set_device { consentRequired = false }
menus.launch()
for _ = 1, 2 do play_puzzle_and_leave() end

assert(#components("DontDestroy", nil, true) == 1 and count_named "AdvertMessages" == 1,
  "the messages are kept once, though the boot built them and every screen since has gone")

-- A reward paid on a screen of today shows on the messages of the boot.
menus.tap "FreeCoins"
menus.watch_advert()
wait_until(function() return find("AdvertMessages/RewardMessage").active end, 3, "the reward's message")
screenshot "/tmp/kept_messages.png"
