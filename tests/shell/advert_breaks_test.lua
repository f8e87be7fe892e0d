-- The loading panels announce their interstitials, and the exit question its own; offline nobody waits for one.
local menus = require "lib.menus"

set_device { consentRequired = false }
for card = 0, 6 do set_setting("Mn_" .. card, 1) end
menus.launch()

local function announced_then_shown(what)
  wait_until(function() return find("AdvertBreak") and find("AdvertBreak").active end, 3, what .. " announced")
  wait_until(advert_showing, 2, what .. " shown")
  menus.close_advert()
  wait(0.2) -- the break gives way once its advert is up
end

do -- On the way to the player panel, and to a game, whose tip waits for the advert.
  tap "Play"
  menus.wait_for_scene "Mode"
  scroll_to "puzzle"
  tap "puzzle"
  tap "Select"
  announced_then_shown "the advert before the player panel"
  menus.wait_for_scene "Player"
  tap "Select"
  menus.wait_for_scene "Level"
  tap "Level1"
  tap "Play"
  step(2)
  assert(not find("L6/Tip").active, "the tip gives way to the break")
  announced_then_shown "the advert before the game"
  assert(find("L6/Tip").active)
  menus.wait_for_scene "PuzzleGameplay"
end

do -- The exit question begins with a short advert online, and at once offline.
  menus.launch()
  tap "Exit"
  wait_until(function() return find("ExitBreak").active end, 8, "the break of the exit question")
  wait_until(advert_showing, 2, "its advert")
  menus.close_advert()
  wait(0.2)
  assert(not find("ExitBreak").active and can_tap "Stay")
  tap "Stay"
  set_device { reachability = "None" }
  tap "Exit"
  menus.wait_until(function() return can_tap "Stay" end, 8, "the exit question")
  assert(not find("ExitBreak").active)
  tap "Stay"
end

do -- The lucky multiplier closes by itself, each time a full twelve seconds after it opened.
  tap "Lucky"
  wait(8)
  key "Escape"
  tap "Lucky"
  wait(8)
  assert(find("LuckyPanel").active, "it closed early")
  wait(4.2)
  assert(not find("LuckyPanel").active)
end
