-- Reward messages and the medium rectangle take places that nothing else on the screen uses.
local menus = require "lib.menus"

local function overlaps(a, b)
  return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

local function keeps_clear(first, others)
  local area = assert(screen_area(first), first .. " is not up")
  for _, other in ipairs(others) do
    assert(not overlaps(area, assert(screen_area(other), other .. " is not up")), first .. " overlaps " .. other)
  end
end

local function message()
  component("AdmobAdsManager"):Btn_Reward_Done "You Have Got Successfully Coins."
  wait(0.6)
end

menus.launch()
message()
keeps_clear("RewardMessage", { "Logo", "Balance", "FreeCoins" })

tap "Settings"
menus.wait_until(function() return screen_area "RectangleBanner(Clone)/Panel" ~= nil end, 5, "the medium rectangle")
keeps_clear("RectangleBanner(Clone)/Panel", {
  "Tools/Settings", "Tools/Rate", "Tools/More", "Tools/Privacy", "Tools/Exit", "SettingsPanel/Window",
})
message()
keeps_clear("RewardMessage", { "SettingsPanel/Window/Heading", "Logo", "Balance" })
key "Escape"

tap "Play"
menus.wait_for_scene "Mode"
message()
keeps_clear("RewardMessage", { "TopBar/Title", "TopBar/Back", "Balance" })

do -- The level screen has the bottom banner below its board and between its buttons; going back brings an advert.
  set_setting("Current_Mode", 3)
  load_scene "Level"
  menus.wait_until(function() return screen_area "StandardBanner(Clone)/Panel" ~= nil end, 5, "the bottom banner")
  local banner = "StandardBanner(Clone)/Panel"
  assert(screen_area(banner).bottom < 10, "at the bottom")
  keeps_clear(banner, { "M345/Double", "M345/Reserved", "M345/city_rescue/Board" })
  tap "M345/TopBar/Back"
  wait_until(advert_showing, 2, "the advert on the way back")
  menus.close_advert()
end

do -- The puzzle's level screen has its banners above and below its buttons.
  load_scene "PuzzleGameplay"
  wait(1)
  menus.tap "Packs"
  menus.wait_for_scene "SelectPackScene"
  menus.tap "Level Pack 1"
  menus.wait_for_scene "SelectLevel"
  wait(2)
  local views = components "services.BannerView"
  assert(#views == 2 and #find("Buttons-Panel").children == 40, "two banners and forty levels")
  for _, view in ipairs(views) do
    local banner = screen_area(view.object:find "Panel")
    for _, button in ipairs(find("Buttons-Panel").children) do
      assert(not overlaps(banner, screen_area(button)), "a banner covers a level")
    end
  end
end
