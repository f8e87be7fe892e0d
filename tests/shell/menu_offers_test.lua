-- The main menu's lucky multiplier, its doubling after the gift, its idle advert, its network sign and the exit's posters.
local menus = require "lib.menus"

local function expect(key, value)
  assert(setting(key) == value, ("%s is %s, not %s"):format(key, setting(key), value))
end

set_device { consentRequired = false }
menus.launch()

do -- The multiplier that is lit when the player taps is the one paid, for an advert.
  set_setting("TotalCoins", 100)
  tap "Lucky"
  step(2)
  local factors = find("LuckyPanel/Window/Body/Factors").children
  assert(factors[1].active and not factors[4].active, "the factors come up one after another")
  menus.wait_until(function() return can_tap "Collect3" end, 5, "x3 lit")
  tap "Collect3"
  assert(find("Waiting3").active and not find("LuckyPanel").active, "the x3 cover waits for the advert")
  menus.watch_advert()
  expect("TotalCoins", 300)
  assert(not find("Waiting3").active)
end

do -- After the gift an advert doubles the balance by itself, unless the player declines it.
  tap "Gift"
  tap "Claim"
  local paid = setting "TotalCoins"
  assert(find("DoubleAll").active)
  assert(find "GiftConfetti(Clone)", "confetti for the gift")
  menus.watch_advert()
  expect("TotalCoins", paid * 2)
  assert(not find("DoubleAll").active)
  wait(4)
  assert(not find "GiftConfetti(Clone)", "the confetti clears itself away")
  key "Escape"
  set_device { day = 1 }
  tap "Gift"
  tap "Claim"
  paid = setting "TotalCoins"
  tap "NO, THANKS"
  wait(8)
  assert(not advert_showing() and not find("DoubleAll").active)
  expect("TotalCoins", paid)
  key "Escape"
end

do -- A minute without a touch brings an advert that pays a hundred coins; a touch starts the minute again.
  local before = setting "TotalCoins"
  wait(50)
  tap { 640, 300 }
  wait(50)
  assert(not advert_showing(), "a touch starts the minute again")
  wait_until(advert_showing, 15, "the idle advert")
  menus.close_advert()
  expect("TotalCoins", before + 100)
  assert(find("IdleCoins").active, "the coins flash")
end

do -- Offline the sign turns red and a note says what waits; the game goes on, and a pause is left alone.
  set_device { reachability = "None" }
  step(2)
  assert(find("OfflineNote").active and time_scale() == 1)
  set_device { reachability = "Local" }
  step(2)
  assert(not find("OfflineNote").active)
end

do -- The exit question shows the posters in turn; each, and the button beside them, opens the maker's page.
  tap "Exit"
  menus.wait_until(function() return can_tap "MoreFromUs" end, 5, "the posters")
  local banner = component "SwapBannerImages"
  local first = banner.urlCount
  wait(3.1)
  assert(banner.urlCount ~= first, "the next poster")
  for _, control in ipairs { "MoreFromUs", "ALL GAMES" } do
    tap(control)
    local link = asked "Link"
    assert(link[#link]:find "developer", control)
    tap "NoticeOk"
  end
  tap "Stay"
end

do -- The parked ambulance's beacon blinks half a second on, half a second off.
  local parking = component "MM_Rnd"
  parking.val = 1
  parking:Btn_Change_Now()
  step(1)
  local light = component("render.Light", find "Parked/Vehicle/Beacon")
  local states = {}
  for _ = 1, 4 do
    states[#states + 1] = light.enabled
    wait(0.5)
  end
  assert(states[1] ~= states[2] and states[2] ~= states[3] and states[3] ~= states[4], "it blinks")
end

do -- The settings name the time zone.
  tap "Settings"
  menus.wait_until(function() return has_text "Time Zone Info" end, 2, "the settings")
  key "Escape"
end
