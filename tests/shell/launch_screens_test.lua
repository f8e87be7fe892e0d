-- The start-up bar after the privacy question, and the first moment of the main menu.
local menus = require "lib.menus"

set_device { consentRequired = false }
launch()
wait_until(function() return can_tap "Accept" end, 20, "the privacy question")
tap "Accept"

do -- The bar fills at a quarter a second, says how far it is, and opens the main menu at 90 %.
  wait(1.5)
  local bar = component "LoadNew".slider
  assert(math.abs(bar.value - 0.375) < 0.05, "over a third after a second and a half, not " .. bar.value)
  local percent = find("Percent"):component("ui.Text").text
  assert(math.abs(tonumber(percent:match "^(%d+)%%$") - bar.value * 100) <= 1, percent)
  menus.wait_for_scene "MainMenu" -- after the app-open advert, which holds the game while it shows
end

do -- The menu shows once its stage has been drawn, well within a second.
  assert(find("FirstMoment").active and not can_tap "Play")
  wait(0.7)
  assert(not find("FirstMoment").active and can_tap "Later", "the menu and its first question are there")
end
