-- The sky buttons of the settings choose the sky of the games, beside the sky shop, whose night stays for sale.
local menus = require "lib.menus"

-- The colour at the top of each sky.
local ZENITH = { day = "#2F86EA", clear = "#1F74E0", cloudy = "#6F9BCB", rain = "#47566E", night = "#080F2E" }
local BUTTONS = { "SkyClassic", "SkyDay", "SkyCloudy", "SkyRain", "SkyNight", "SkyFree" }

local function open_settings()
  menus.tap "SETTINGS"
  wait(0.5)
end

local function expect_marked(button)
  for _, name in ipairs(BUTTONS) do
    assert(find(name .. "/Chosen").active == (name == button), ("%s is marked, not only %s"):format(name, button))
  end
end

-- The sky over the city, which keeps the player's choice of a sky; back at the main menu afterwards.
local function sky_of_the_city()
  load_scene "GamePlay"
  step(2)
  local seen = sky()
  load_scene "MainMenu"
  open_settings()
  return seen
end

set_device { consentRequired = false }
menus.launch()
open_settings()
screenshot "/tmp/sky_buttons.png"

do -- With nothing chosen, the sky shop's free day holds, and the night is the shop's until it is bought.
  expect_marked "SkyClassic"
  assert(find("SkyNight/Lock").active and not can_tap "SkyNight", "the night is given away before it is bought")
  assert(sky_of_the_city() == ZENITH.day)
end

do -- Each free sky is stored as its code and drawn in the game; the free mode leaves the city its own sky.
  for _, case in ipairs {
    { "SkyCloudy", "clu", ZENITH.cloudy }, { "SkyRain", "rai", ZENITH.rain }, { "SkyDay", "day", ZENITH.clear },
    { "SkyFree", "fre", ZENITH.day },
  } do
    local button, code, zenith = table.unpack(case)
    tap(button)
    assert(setting "SkyBox" == code, button .. " stores " .. tostring(setting "SkyBox"))
    expect_marked(button)
    assert(sky_of_the_city() == zenith, button .. " does not show in the game")
    expect_marked(button)
  end
end

do -- Once the night is bought in the sky shop, its button chooses it too.
  set_setting("Env1", 1)
  set_setting("SkyBox_1", 1)
  load_scene "MainMenu"
  open_settings()
  assert(not find("SkyNight/Lock").active)
  tap "SkyNight"
  assert(setting "SkyBox" == "nig" and sky_of_the_city() == ZENITH.night)
  screenshot "/tmp/sky_buttons_night.png"
end

do -- The sky shop's choice, an index under the same key, holds again once it is made, and is marked.
  key "Escape"
  menus.tap "Sky"
  menus.wait_for_scene "Sky"
  menus.tap "DAY/Card"
  menus.tap "Select"
  menus.wait_for_scene "Mode"
  assert(setting "SkyBox" == 0)
  load_scene "MainMenu"
  open_settings()
  expect_marked "SkyClassic"
  assert(sky_of_the_city() == ZENITH.day)
end
