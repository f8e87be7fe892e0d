-- The level screen's bottom banner moves to the corner as its loading panel opens, and goes with the screen.
local menus = require "lib.menus"

local BANNER = "StandardBanner(Clone)/Panel"

local function overlaps(a, b)
  return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

local function banner_in_corner()
  local area = screen_area(BANNER)
  return area ~= nil and area.right >= screen_size().x - 2
end

set_device { consentRequired = false }
menus.launch()
set_setting("Current_Mode", 6)
load_scene "Level"

do -- Below the page while a level is chosen; in the corner, clear of the bar and the tip, while the game loads.
  menus.wait_until(function() return screen_area(BANNER) ~= nil end, 5, "the bottom banner")
  assert(not banner_in_corner(), "below the page")
  tap "Level1"
  tap "Play"
  menus.wait_until(banner_in_corner, 3, "the banner in the corner")
  screenshot "/tmp/banner_corner.png"
  for _, part in ipairs { "L6/Progress", "L6/Tip" } do -- the tip gives way to the advert break for a while
    local area = screen_area(part)
    assert(not (area and overlaps(screen_area(BANNER), area)), "the banner covers " .. part)
  end
end

do -- The game has no bottom banner.
  menus.wait_for_scene "PuzzleGameplay"
  wait(1)
  assert(screen_area(BANNER) == nil, "the banner stayed")
end
