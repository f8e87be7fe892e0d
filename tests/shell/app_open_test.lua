-- The app-open adverts: one as the launch loads, and one for each return to the game from the main menu.
local menus = require "lib.menus"

local function shows() return #asked "AdvertShow" end

set_device { consentRequired = false }
launch()
wait_until(function() return can_tap "Accept" end, 20, "the privacy question")
tap "Accept"

do -- The loading view asks for its advert as it opens, and shows it a moment later.
  wait_until(advert_showing, 3, "the advert of the launch")
  screenshot "/tmp/app_open_launch.png"
  menus.close_advert()
  menus.wait_for_scene "MainMenu"
  menus.tap "Later"
end

do -- Each return from the menu brings one advert, and the return from that advert none.
  wait(3) -- the menu's slots load
  for round = 1, 2 do
    local before = shows()
    pause_app(true)
    pause_app(false)
    wait_until(advert_showing, 1, "the advert of the return")
    menus.close_advert()
    wait(2)
    assert(not advert_showing() and shows() == before + 1, "one advert for return " .. round)
  end
end
