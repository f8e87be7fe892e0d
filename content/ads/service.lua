-- The objects of the boot scene that serve adverts for the whole run, and the messages that they show.
local kit = require "ui.kit"
local sounds = require "art.sounds"
local views = require "ads.views"

local function units(set)
  return {
    ADMOB_APP_ID = set,
    ADMOB_BANNER_AD_ID_Top = set .. "/top-banner",
    ADMOB_BANNER_AD_ID_Small_CR = set .. "/corner-banner",
    ADMOB_MEDIUMBANNER_AD_ID = set .. "/rectangle",
    ADMOB_BANNER_AD_ID_Bottom_Allow = true,
    ADMOB_BANNER_AD_ID_Bottom = set .. "/bottom-banner",
    ADMOB_APP_OPEN_AD_Allow = true,
    ADMOB_APP_OPEN_AD_ID = set .. "/app-open",
    ADMOB_Int_Rew_Allow = true,
    ADMOB_INTERTITIAL_AD_ID = set .. "/interstitial",
    ADMOB_REWARDED_AD_ID = set .. "/rewarded",
  }
end

-- A strip in the place kept free for the top banner on every screen, over the banner while it shows.
local reward_message = kit.panel {
  name = "RewardMessage", shown = false, color = "reward", radius = 14, blocks = false, enter = "top",
  at = "top", size = { 344, 56 },
  audio.Source { clip = sounds.reward },
  kit.icon { icon = "gift", at = "left", offset = { 12, 0 }, size = 30, outline = 2 },
  kit.hud_text { name = "RewardText", font = 20, wraps = true, inset = { 48, 2, 10, 2 } },
}

local app_open_notice = kit.toast { name = "AppOpenNotice", shown = false, text = "An advert is on its way" }

local reward_notice = kit.dialog {
  name = "RewardNotice", shown = false, title = "REWARD", text = "",
  buttons = { kit.main_button { text = "OK", on_click = call(ref "AdvertService", "CloseRewardVideoNotification") } },
}

local reward_loading = kit.cover {
  name = "RewardLoading", shown = false,
  Reward_Video_Loading {
    Bar = ref "Fill", MessagePanel = reward_notice, Notification = ref "RewardNotice/Window/Body/Message",
  },
  kit.title { text = "LOADING ADVERT", offset = { 0, 50 }, size = { 600, 60 } },
  kit.bar { color = "reward", offset = { 0, -20 }, size = { 520, 32 } },
}

return {
  object {
    name = "AdvertService",
    AdmobAdsManager {
      ID_Live = true,
      Check_Firebase = true,
      AndroidAdmob_ID = units "live",
      TestAdmob_ID = units "test",
      consentTestDevice = ("0"):rep(32),
      _Reward_Timer = 2.5,
      _Reward_On = reward_message,
      _Reward_Text = ref "RewardText",
      _AppOpen_On = app_open_notice,
      RewardLoadingPanel = reward_loading,
    },
  },
  object { name = "SecondNetwork", Kalvo_Ads_Manager { _Android = "mech-shift" } },
  -- What the service shows over every later screen, kept for the whole run beside it.
  kit.canvas {
    name = "AdvertMessages", order = views.order.message,
    DontDestroy {},
    reward_loading, reward_notice, reward_message, app_open_notice,
  },
}
