-- Plays the consent form, the banners and the full-screen adverts through their real controls.
-- With a folder as its argument it also pictures them.
local function picture(name)
  if arg[1] then screenshot(("%s/%s.png"):format(arg[1], name)) end
end

local function log_has(text)
  for _, line in ipairs(log()) do
    if line:find(text, 1, true) then return true end
  end
  return false
end

load_scene("Start", [[return scene { require "ads.service" }]])
load_scene("Game", [[
  local kit = require "ui.kit"
  return scene {
    kit.canvas { kit.backdrop {}, kit.top_bar { title = "GARAGE", on_back = show(ref "Left") } },
    object { name = "Left", shown = false },
  }
]])
local service = component "AdmobAdsManager"

wait(1)
picture "consent"
assert(not can_tap "Back", "the form covers the game")
tap "ConsentAgree"
wait(3)
assert(setting "GDPRConsentAd" == 1)

service:ShowSmallBanner()
service:ShowMediumBanner()
service:Btn_Show_Bottom("BottomRight")
service:Btn_Show_Bottom_Ab()
service:Btn_Reward_Done("You Have Got Successfully Coins.")
wait(1)
picture "banners"
assert(#components "services.BannerView" == 4 and can_tap "Back")

service:ShowRewardedVideoBtnEvent()
wait(1.5)
picture "rewarded"
assert(advert_showing() and has_text "Reward in")
wait(2)
assert(has_text "Reward earned")
tap "AdvertPoster"
tap "AdvertClose"
wait(0.2)
assert(not advert_showing() and log_has "Rewarded ad was clicked." and log_has "Reward Successfully Given!")

service:ShowInterstitial()
wait(0.5)
picture "interstitial"
assert(advert_showing() and not has_text "Reward in")
key "Escape"
wait(0.5)
assert(not advert_showing() and not find("Left").shown, "Esc closes the advert and nothing else")

set_outcome("RewardedLoad", "Failure")
service:ShowRewardVideo2x(true)
wait(4)
picture "loading"
wait(4.5)
picture "unavailable"
assert(#asked "RewardedLoad" == 2 and has_text "Not AVAILABLE")
tap "OK"
assert(not has_text "Not AVAILABLE")

set_outcome("RewardedLoad", "Success")
service:ShowRewardVideo2x(false)
wait_until(advert_showing, 1, "the bar to hurry once the advert has loaded")
key "Escape"

set_device { reachability = "None" }
wait(1.1)
assert(not service.Internet)
