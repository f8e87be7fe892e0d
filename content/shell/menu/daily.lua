-- The daily gift and the reminders to come back.
local kit = require "ui.kit"
local sounds = require "art.sounds"

local daily = {}

local function gift(operation) return call(ref "Daily", operation) end

function daily.icon(options)
  local icon = kit.panel {
    name = "GiftIcon", color = "glass", blocks = false,
    kit.text { name = "Clock", font = 22, inset = { 92, 4, 50, 4 } },
    kit.image { name = "Status", at = "right", offset = { -22, 0 }, size = 22, radius = 11, image = { border = 2 } },
    kit.icon_button {
      name = "Gift", icon = "gift", color = "power", size = 80, at = "left", on_click = gift "DR_P_On",
    },
  }
  return kit.group {
    name = "Daily", size = { 270, 80 }, at = options.at, offset = options.offset,
    DR_Coin { Gift = icon, DR_Panel = ref "GiftPanel" },
    icon,
  }
end

--- The gift's panel; `after_claim` is a binding that runs once the gift is paid.
function daily.panel(options)
  local claimed = kit.row {
    name = "Claimed", offset = { 0, -88 }, gap = 10,
    kit.icon { icon = "check-circle", color = "reward", size = 48 },
    kit.text { text = "COLLECTED", font = 34, color = "reward", size = { 200, 48 } },
  }
  return kit.cover {
    name = "GiftPanel", shown = false, enter = "fade",
    MediumBannerHandler {},
    kit.panel {
      name = "Window", color = "raised", radius = 28, size = { 560, 400 }, offset = { 0, -30 }, enter = "pop",
      kit.title { name = "Headline", font = 34, size = { 500, 48 }, offset = { 0, 90 } },
      kit.title { name = "Amount", font = 84, color = "coin", size = { 500, 100 }, offset = { 0, 14 } },
      kit.main_button {
        name = "Claim", text = "CLAIM", icon = "coin", offset = { 0, -88 }, sound = sounds.coins,
        on_click = { gift "Reward", options and options.after_claim },
        OffOnObjects { objects = { claimed } },
      },
      kit.paragraph { name = "Footer", font = 22, at = "bottom", offset = { 0, 16 }, size = { 520, 32 } },
      claimed,
      kit.image {
        name = "Present", color = "power", at = "top", pivot = "center", size = 140, radius = 70,
        image = { gradientTo = "#9080C0", border = 4 },
        kit.icon { icon = "gift", size = 88, outline = 3, pulse = true },
      },
      kit.close_button { at = "top_right", offset = { 14, 20 }, on_click = gift "DR_P_Off" },
    },
  }
end

function daily.reminders()
  local texts = {
    "A new week, a new emergency. The city needs its hero!",
    "Robots are back on the streets. Time to transform!",
    "Your daily gift is waiting on the main menu.",
    "The mega ramp is open. How far can you fly?",
    "The street gangs want a rematch.",
    "The phone is ringing: a new mission in the open world.",
    "Take it easy with a puzzle or two.",
  }
  return object {
    name = "Reminders",
    NotificationManager { Tit = "Torvane Mech Shift", day_SmS = texts, tiMe = 24, Hou = true, my_Icon = "robot_small" },
    NotificationHandler { gameNotificationDescriptions = texts },
  }
end

return daily
