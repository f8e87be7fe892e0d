-- The sky shop, reached from the main menu: the night is bought once, and the games are played under it.
local menus = require "lib.menus"

local function expect(key, value)
  assert(setting(key) == value, ("%s is %s, not %s"):format(key, setting(key), value))
end

set_device { consentRequired = false }
set_setting("TotalCoins", 300)
menus.launch()
menus.tap "Sky"
menus.wait_for_scene "Sky"
wait(1)
screenshot "/tmp/sky_shop_day.png"

do -- The day is free and chosen; the night is locked and too dear for the balance.
  assert(find("DAY/Chosen").active and not find("DAY/Lock").active and find("NIGHT/Lock").active)
  assert(can_tap "Select" and not can_tap "Buy")
  tap "NIGHT/Card"
  assert(has_text "$ 400" and can_tap "Buy" and not can_tap "Select")
  tap "Buy"
  assert(find("LowCash").active, "the shop says the balance is short")
  expect("TotalCoins", 300)
  expect("Env1", 0)
end

do -- With enough coins the night is bought once, and then used.
  set_setting("TotalCoins", 500)
  tap "Buy"
  expect("TotalCoins", 100)
  expect("Env1", 1)
  expect("SkyBox_1", 1)
  assert(find("Select").active and not find("Buy").active and find("NIGHT/Chosen").active)
  wait(1)
  screenshot "/tmp/sky_shop_night.png"
  menus.tap "Select"
  menus.wait_for_scene "Mode"
  expect("SkyBox", 1)
  expect("TotalCoins", 100)
end

do -- A later visit finds the night owned, and going back leaves the choice as it was.
  load_scene "Sky"
  wait(1)
  assert(not find("NIGHT/Lock").active)
  tap "NIGHT/Card"
  assert(find("Select").active and not find("Buy").active)
  tap "Back"
  menus.wait_for_scene "MainMenu"
  expect("SkyBox", 1)
end

do -- The city and the open world are played under the chosen sky.
  for _, game in ipairs { "GamePlay", "OpenWorld" } do
    load_scene(game)
    step(2)
    assert(component("ChosenSky").running, game .. " follows the sky shop")
    screenshot(("/tmp/sky_%s.png"):format(game))
  end
end
