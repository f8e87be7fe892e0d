-- The banners keep clear of every control of the menus and of each player and level page, on wide and squarer screens,
-- and the rescue's level page frames the tab of the game it shows, and only that one.
local menus = require "lib.menus"

local SIZES = { { 1280, 720 }, { 960, 720 }, { 1680, 720 } }
local RESCUE_TABS = { city_rescue = "CityTab", animal_rescue = "AnimalTab", stunt = "StuntTab" }

local function overlaps(a, b)
  return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

local function banners()
  local areas = {}
  for _, view in ipairs(components "services.BannerView") do
    local area = screen_area(view.object:find "Panel")
    if area then areas[#areas + 1] = area end
  end
  return areas
end

local function keeps_clear(where)
  local areas = banners()
  for _, control in ipairs(controls()) do
    local area = screen_area(control)
    for _, banner in ipairs(areas) do
      assert(control:find "Banner" or not (area and overlaps(banner, area)), where .. ": a banner covers " .. control)
    end
  end
  return #areas
end

-- The frame shown is the chosen tab's, around it.
local function frames_only(game)
  for board, tab in pairs(RESCUE_TABS) do
    local frame = screen_area("M345/" .. board .. "/ChosenTab/Chosen")
    assert((frame ~= nil) == (board == game), ("%s: the %s tab is framed"):format(game, board))
    local area = screen_area(tab)
    assert(not frame or frame.left < area.left and frame.right > area.right and frame.top > area.top, game)
  end
end

set_device { consentRequired = false }
menus.launch()
for _, size in ipairs(SIZES) do
  resize(size[1], size[2])
  local at = ("%dx%d"):format(size[1], size[2])
  load_scene "MainMenu"
  wait(1)
  keeps_clear("the main menu at " .. at)
  menus.tap "Play"
  menus.wait_for_scene "Mode"
  wait(1)
  keeps_clear("the mode screen at " .. at)
  for _, card in ipairs { 0, 1, 2, 6, 4, 5, 3 } do -- the rescue's last, for its tabs
    set_setting("Current_Mode", card)
    load_scene "Player"
    menus.wait_until(function() return #banners() > 0 end, 5, "the player panel's banner")
    wait(1)
    keeps_clear(("the player panel of card %d at %s"):format(card, at))
    load_scene "Level"
    menus.wait_until(function() return #banners() == 2 end, 5, "the level screen's banners")
    wait(1) -- for the page to slide in
    keeps_clear(("the level page of card %d at %s"):format(card, at))
  end
  for _, game in ipairs { "animal_rescue", "stunt", "city_rescue" } do
    menus.tap(RESCUE_TABS[game])
    wait(1)
    frames_only(game)
    keeps_clear(("the %s page at %s"):format(game, at))
  end
  screenshot("/tmp/level_layout_" .. at .. ".png")
end
