-- The moving previews of the mode scroller and the player panel.
local menus = require "lib.menus"

local function expect(key, value)
  assert(setting(key) == value, ("%s is %s, not %s"):format(key, setting(key), value))
end

set_device { consentRequired = false }
for card = 0, 6 do set_setting("Mn_" .. card, 1) end
menus.launch()
tap "Play"
menus.wait_for_scene "Mode"

do -- Behind the cards the camera circles the square, keeping its distance.
  local camera, centre = find "Camera", find "Centre"
  local start, distance = camera.position, (camera.position - centre.position):length()
  wait(2)
  assert((camera.position - start):length() > 1, "the camera circles")
  assert(math.abs((camera.position - centre.position):length() - distance) < 0.2, "at the same distance")
end

local function opened(control)
  tap(control)
  local links = asked "Link"
  tap "NoticeOk"
  return links[#links]
end

do -- The scroller asks for a rating on the game's own store page.
  assert(opened "RateUs":find "details%?id=com%.torvane%.mechshift$")
end

do -- The stunt cars drift round by themselves, and faster under a finger.
  menus.choose_mode "stunt"
  local turntable = find "StuntCarShop/Turntable"
  local function turned(act)
    local before = turntable.rotation.y
    act()
    return (turntable.rotation.y - before) % 360
  end
  wait(1)
  local drift = turned(function() wait(1) end)
  assert(math.abs(drift - 18) < 1, "18 degrees a second, not " .. drift)
  local dragged = turned(function() drag({ 640, 300 }, 300, 0, 0.5) end)
  assert(dragged > 30, "a drag turns it on, by " .. dragged)
  local icon = component "ADsIconVq"
  local shown = icon.Current
  wait(icon.tiMe)
  assert(icon.Current ~= shown, "the icon of more games moves on")
  assert(opened "MoreGames":find "developer", "and opens the maker's page")
  tap "Back"
  menus.wait_for_scene "Mode"
end

do -- The coin shop's three offers each pay for their advert.
  menus.choose_mode "stunt"
  set_setting("TotalCoins", 100)
  tap "CoinShop"
  for _, case in ipairs { { "EventButton", 400 }, { "BagButton", 900 }, { "DoubleButton", 1800 } } do
    local button, balance = table.unpack(case)
    menus.tap(button)
    menus.watch_advert()
    expect("TotalCoins", balance)
  end
  menus.wait_until(function() return has_text "$ 1800" end, 2, "the shop's balance")
  assert(not can_tap "Next", "the shop covers the page")
  key "Escape"
  tap "Back"
  menus.wait_for_scene "Mode"
end

do -- The Transform suits stand before the monster and the robot car, which the city game is told of.
  set_setting("coon", 1)
  menus.choose_mode "transform"
  expect("monsteractive", 1)
  expect("RoboCaractive", 1)
  expect("MonsterS", "Makkdi")
  expect("coon", 0)
  tap "Back"
  menus.wait_for_scene "Mode"
  expect("monsteractive", 0)
end

do -- The fight's briefing is typed out, and ticked once it is all there; the rating plate has stepped aside.
  assert(find("RateUs").active)
  wait(20.5)
  assert(not find("RateUs").active, "the rating plate steps aside after a while")
  menus.choose_mode "fight"
  local typed = find("FightPreview/Controls/Briefing/Typed"):component "ui.Text"
  local whole = find("FightPreview/Controls/Briefing/Whole"):component "ui.Text"
  assert(#typed.text < #whole.text and not find("FightPreview/Controls/Briefing/Read").active)
  menus.wait_until(function() return typed.text == whole.text end, 10, "the whole briefing")
  step(1)
  assert(find("FightPreview/Controls/Briefing/Read").active)
  tap "Back"
  menus.wait_for_scene "Mode"
end

do -- The hero shop says whether the hero on show is a robot or a spider hero.
  menus.choose_mode "city_rescue"
  menus.choose_item(1, "Cars_Selection")
  local kind = component "RS_Tit"
  local image = find("HeroShop/Steps/Kind"):component "ui.Image"
  step(2)
  assert(image.picture == kind.R, "the first hero is a robot")
  tap "Next"
  step(2)
  assert(image.picture == kind.S, "the second is a spider hero")
end
