-- The way from the rescue's level screen to its film theatre: a break with the medium rectangle and an interstitial,
-- which the skip button cuts short.
local menus = require "lib.menus"

local RECTANGLE = "RectangleBanner(Clone)/Panel"

local function to_level_screen()
  set_setting("Current_Mode", 3)
  load_scene "Level"
  menus.wait_until(function() return can_tap "Films" end, 5, "the level screen")
end

set_device { consentRequired = false }
menus.launch()

do
  to_level_screen()
  tap "Films"
  menus.wait_until(function() return screen_area(RECTANGLE) ~= nil end, 2, "the medium rectangle")
  screenshot "/tmp/films_break.png"
  assert(find("FilmsBreak").active and scene() == "Level")
  wait_until(advert_showing, 3, "the interstitial")
  menus.close_advert()
  wait_until(function() return scene() == "Films" end, 3, "the theatre")
  assert(screen_area(RECTANGLE) == nil, "the rectangle stayed")
end

do
  to_level_screen()
  tap "Films"
  wait(0.5)
  tap "SkipBreak"
  step(3)
  assert(scene() == "Films" and not advert_showing(), "the skip goes at once")
end
