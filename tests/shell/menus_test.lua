-- The shipped menus, with the balance and the stored keys changing behind their backs.
local menus = require "lib.menus"

local function expect(key, value)
  assert(setting(key) == value, ("%s is %s, not %s"):format(key, setting(key), value))
end

local function open(name, stored)
  for key, value in pairs(stored) do set_setting(key, value) end
  load_scene(name)
  wait(1.1)
end

local function last(list) return list[#list] end

set_device { consentRequired = false, memoryMegabytes = 24576 }
set_setting("SelectedPlayerSkin", 2)
menus.launch()

do -- The main menu reports once, and its reminder leaves the gift open.
  wait(3)
  assert(table.concat(events(), " ") == "Policy_Open Main_Open RAM_24_GB")
  for megabytes, class in pairs { [512] = 1, [2048] = 2, [2049] = 3, [16384] = 16, [16385] = 18, [20480] = 20 } do
    component("MainMenuHandler"):Callme(megabytes)
    expect("RAM", class)
  end
  assert(#asked "Notification" == 1 and not component("DR_Coin").Get)
  local addresses = {}
  for _, button in ipairs { "Rate", "More", "Privacy", "MoreGames" } do
    tap(button)
    addresses[button] = last(asked "Link")
    assert(has_text("No browser opened. The address is " .. addresses[button]), button .. " says where it went")
    tap "NoticeOk"
  end
  assert(addresses.Rate:find "details%?id=.", "Rate leads to the store page")
  assert(addresses.MoreGames == addresses.More, "the icon of more games leads to the maker's page")
  local icon = component "ADsIcon"
  local shown = icon.Current
  wait(icon.tiMe + 0.1)
  assert(icon.Current ~= shown, "the icon moves on to the next mode")
end

do -- A hand points at PLAY on a first visit.
  assert(find("PlayHint/Hand").active and can_tap "Play")
end

do -- The gift is taken for its date, not for its weekday.
  tap "Gift"
  tap "Claim"
  menus.tap "NO, THANKS"
  for _, case in ipairs { { day = 0, taken = true }, { day = 1, taken = false }, { day = 7, taken = false } } do
    set_device { day = case.day }
    key "Escape"
    tap "Gift"
    assert(can_tap "Claim" ~= case.taken, "day " .. case.day)
  end
  key "Escape"
end

do -- Settings and the profile.
  tap "Settings"
  assert(find("SettingsLoading").active and not find("SettingsPanel").active, "the settings open after a moment's bar")
  menus.tap("MusicOn", 2)
  assert(not find("SettingsLoading").active, "the bar gives way to the settings")
  tap "VibrationOff"
  tap "HIGH"
  assert(not component("Music_Click").object:component("audio.Source").enabled)
  expect("VibR", 1)
  expect("Grafic", 2)
  key "Escape"
  tap "Profile"
  assert(find("ProfileLoading").active and not find("ProfilePanel").active, "the profile card opens a moment's bar")
  menus.wait_until(function() return can_tap "Female" end, 2, "the profile editor")
  assert(not find("ProfileLoading").active, "the bar gives way to the editor")
  assert(not can_tap "Save")
  tap "Female"
  tap "NameInput"
  type_text "Ada"
  menus.tap "Save"
  assert(has_text "Ada" and find("Woman").active)
  tap "Profile"
  menus.wait_until(function() return can_tap "Female" end, 2, "the profile editor")
  assert(find("Female/Chosen").active and not find("Male/Chosen").active, "the editor marks the stored gender")
  tap "NameInput"
  type_text "m"
  tap "Male"
  assert(find("NameInput"):component("ui.TextInput").text == "Adam", "a gender costs no typing")
  assert(find("Male/Chosen").active and not find("Female/Chosen").active)
  menus.tap "Save"
  assert(has_text "Adam" and find("Man").active)
  assert(not find("StageFlag").active, "no flag before a country is chosen")

  -- A country's flag goes up on the stage, marked in the editor, until the player hides it.
  local function flag_shown(country)
    local flag = find "StageFlag"
    return flag.active and flag:component("Nation").Current == country
  end
  tap "Profile"
  menus.wait_until(function() return can_tap "Flag3" end, 2, "the profile editor")
  tap "Flag3"
  expect("myFlageName", "Pakistan")
  assert(find("Flag3/Chosen").active and not find("Flag0/Chosen").active)
  tap "FlagOff"
  tap "Close"
  step(2)
  assert(not find("StageFlag").active, "the flag came down")
  tap "Profile"
  menus.wait_until(function() return can_tap "Flag3" end, 2, "the profile editor")
  assert(find("Flag3/Chosen").active, "the editor marks the stored country")
  tap "FlagOn"
  tap "Close"
  step(2)
  assert(flag_shown(3), "the flag went up again")
end

do -- A card tap keeps the city record, the balance refresh and a pending offer.
  open("Mode", { TotalCoins = 10, Mn_0 = 1 })
  tap "Double"
  component("ModeSelectionnew"):Select_Mode(0)
  expect("selectedGameMode", 5)
  expect("SelectedPlayerSkin", 2)
  set_setting("TotalCoins", 70)
  wait(1.1)
  assert(has_text "$ 70")
  wait(4.7)
  set_setting("TotalCoins", 80)
  menus.watch_advert()
  expect("TotalCoins", 160)
end

do -- Both networks unlock a card, select it and bring the scroller back.
  for card, game in ipairs { "fight", "transform" } do
    tap(game)
    tap "Unlock"
    menus.watch_advert()
    wait(0.5)
    expect("Mn_" .. card, 1)
    assert(can_tap "Select" and can_tap(game) and not find("Card" .. card .. "/Lock").shown)
  end
end

do -- A purchase goes by the stored balance, not by the one on show.
  open("Player", { Current_Mode = 5, TotalCoins = 5000 })
  tap "Next"
  set_setting("TotalCoins", 999)
  tap "Buy"
  assert(has_text "Not enough coins")
  set_setting("TotalCoins", 1000)
  tap "Buy"
  expect("TotalCoins", 0)
  expect("StuntCar1", 1)
end

do -- A trial chooses the last car and then a hero without buying either.
  tap "Previous"
  tap "Previous"
  tap "Try"
  menus.watch_advert()
  menus.wait_until(function() return has_text "CHOOSE A HERO" end)
  wait(1.1)
  tap "Previous"
  assert(component("Robo_Selection").d == 7)
  tap "Try"
  menus.watch_advert()
  menus.wait_for_scene "Level"
  expect("CurrentStuntCar", 5)
  expect("StuntCar5", 0)
  expect("RS_Number", 8)
  expect("Robo7", 0)
end

do -- A damaged lock leaves the first level open.
  open("Level", { Current_Mode = 5, LevelLock3 = -4, CurrentLevel3 = 7 })
  scroll_to "Level1" -- the row opens at the stored level
  tap "Level1"
  expect("CurrentLevel3", 0)
  open("Level", { Current_Mode = 2, selectedGameMode = 6, FM_UnLock_Tf = -4 })
  assert(can_tap "Grid/0")
  expect("FM_Select_Tf", 0)
end

do -- Each grid opens up to its own lock, whatever game was stored before.
  open("Level", { Current_Mode = 4, Mode = 1, LevelLock = 9, LevelLock2 = 3 })
  assert(can_tap "Level4" and not can_tap "Level5")
  tap "Level3"
  expect("Mode", 2)
  expect("CurrentLevel2", 2)

  open("Level", { Current_Mode = 2, selectedGameMode = 6, FM_UnLock_Tf = 80 })
  assert(can_tap "Grid/80" and not can_tap "Grid/81", "the list starts at the newest level")
  tap "Grid/78"
  tap "Play"
  expect("selectedLevel", 78)
  expect("FM_Select_Tf", 78)
end

do -- Once the player has reached the hero panel, the hand no longer points at PLAY.
  load_scene "MainMenu"
  step(2)
  assert(not find("PlayHint/Hand").active)
end
