-- The health bar's component with its offers of a refill, and the countdown offer.
local kit = require "ui.kit"
local sounds = require "art.sounds"

local offers = {}

local BAR, COUNTDOWN = ref "HealthBar", ref "Countdown"
local HITS_TO_EMPTY = 256
local SECONDS_BETWEEN_BREAKS = 180

local function refill(operation)
  return kit.reward_button {
    name = "Refill", text = "REFILL", size = { 250, 84 }, key = "Enter", on_click = call(BAR, operation),
  }
end

local function offer(name, title, color, icon, text, buttons)
  return kit.dialog {
    name = name, shown = false, title = title, color = color, size = { 660, 400 }, buttons = buttons,
    kit.icon { icon = icon, color = color, outline = 3, at = "top", size = 116, pulse = true },
    kit.paragraph { text = text, font = 26, color = "text", at = "bottom", size = { 580, 84 } },
  }
end

local function skip(text, on_click)
  return kit.button { name = "Skip", text = text, size = { 230, 84 }, key = "Escape", on_click = on_click }
end

function offers.canvas()
  return kit.canvas {
    name = "Offers", order = 50,
    kit.button {
      name = "Alarm", text = "LOW HEALTH", icon = "heart-pulse", color = "danger", font = 24, key = "H", shown = false,
      at = "top_left", offset = { 200, -100 }, size = { 270, 64 }, pulse = true, on_click = call(BAR, "Btn_20p_Get"),
      audio.Source { clip = sounds.heartbeat, loop = true },
    },
    kit.toast {
      name = "Refilled", text = "Health restored!", size = { 360, 60 }, offset = { 0, -220 }, shown = false,
      audio.Source { clip = sounds.heal },
    },
    offer("Break", "TAKE A BREAK", "select", "timer", "Catch your breath. Nothing can hurt you meanwhile.", {
      skip("GO ON", call(COUNTDOWN, "Btn_TAD_Skip")),
      kit.reward_button {
        name = "Watch", text = "WATCH", size = { 250, 84 }, on_click = call(COUNTDOWN, "Btn_TAD_Get"),
      },
    }),
    offer("RefillOffer", "NEED REPAIRS?", "reward", "heart-pulse", "Watch an advert to refill your health.", {
      skip("NO THANKS", call(BAR, "Btn_30Sec_Skip")), refill "Btn_30Sec_Get",
    }),
    offer("LastChance", "LAST CHANCE", "danger", "heart-broken", "You are out of health. Refill it and fight on!", {
      kit.icon_button { name = "GiveUp", icon = "flag", size = 84, on_click = call(ref "Controller", "Health_Fail") },
      skip("RESTART", call(BAR, "Btn_0p_Skip")), refill "Btn_0p_Get",
    }),
  }
end

--- The objects "HealthBar" and "Countdown", which must never be hidden.
function offers.managers()
  return {
    object {
      name = "HealthBar",
      GPUIMN_HealthSystem {
        Health = ref "Health/Fill", PH_Text = { ref "Health/Label" }, _Down = 1 / HITS_TO_EMPTY, pasue = true,
        _Cong = ref "Refilled", _cTime = 2, _H30s_Pannel = ref "RefillOffer", _H20p_Button = ref "Alarm",
        _H0p_Pannel = ref "LastChance",
      },
    },
    object {
      name = "Countdown", TimerAD { gpuimnew_hs = BAR, Timer = SECONDS_BETWEEN_BREAKS, TAD_Pannel = ref "Break" },
    },
  }
end

return offers
