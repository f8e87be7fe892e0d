-- The open world's dialogs and covers. None of them stops time.
local common = require "shell.common"
local effects = require "art.effects"
local kit = require "ui.kit"
local level_end = require "shell.level_end"
local logo = require "shell.logo"
local skins = require "openworld.hero.skins"
local sounds = require "art.sounds"

local panels = {}

local ORDER = 20
local WIDTH = 640

local function scene(operation, argument) return call(ref "Scene", operation, argument) end
local function health(operation, argument) return call(ref "Health", operation, argument) end

local function small_button(name, icon, on_click)
  return kit.icon_button { name = name, icon = icon, size = 84, on_click = on_click }
end

-- A dialog with a large icon over its text; the list part goes into its body too.
local function notice(o)
  return kit.dialog {
    name = o.name, shown = false, title = o.title, color = o.color, size = { WIDTH, o.height or 400 },
    buttons = o.buttons, on_close = o.on_close,
    components = { o.sound and audio.Source { clip = o.sound } or false, o.components or false },
    kit.symbol { icon = o.icon, color = o.color, at = "top", offset = { 0, -4 }, size = 92 },
    kit.paragraph { name = "Message", text = o.text, font = 26, color = "text", inset = { 0, 100, 0, o.foot or 0 } },
    table.unpack(o),
  }
end

local function refill_button(on_click)
  return kit.reward_button { name = "Refill", text = "REFILL", key = "Enter", size = { 280, 84 }, on_click = on_click }
end

local function briefing()
  return notice {
    name = "Briefing", title = "OPEN WORLD", color = "select", icon = "airplane",
    text = "Jump over the town, then answer your phone.\nEvery call brings a tougher mission.",
    buttons = { kit.main_button { name = "Go", text = "LET'S GO", icon = "play", on_click = scene "Btn_MB_Pannel" } },
  }
end

local function mission()
  return notice {
    name = "MissionPanel", title = "YOUR MISSION", color = "main", icon = "phone-in-talk", height = 470, foot = 48,
    sound = sounds.phone_voice,
    buttons = {
      kit.main_button { name = "Accept", text = "ON IT", icon = "check", on_click = hide(ref "MissionPanel") },
    },
    kit.paragraph {
      text = "Targets drop coins once the first goal is met.", at = "bottom", offset = { 0, 12 }, size = { 560, 30 },
    },
  }
end

-- Switches the reticle of the camera's target finder: the two faces of a switch, each turning it to the other.
local function reticle_switch()
  local function face(on)
    local name, other = on and "ReticleOn" or "ReticleOff", on and "ReticleOff" or "ReticleOn"
    return kit.switch {
      name = name, on = on, shown = on, at = "right",
      on_click = { call(ref "CameraFinder", "Btn_Aim_On_Off", on), hide(ref(name)), show(ref(other)) },
    }
  end
  return kit.group {
    name = "Reticle", at = "bottom", offset = { 0, 4 }, size = { 300, 64 },
    kit.text { text = "RETICLE", align = "left" }, face(true), face(false),
  }
end

local function pause()
  return kit.pause_dialog {
    name = "PausePanel", text = "The town keeps moving while you wait.", extra = reticle_switch(),
    on_home = scene "Btn_Home_Pause", on_restart = scene "Btn_Reload_Pause",
    on_resume = { scene("Btn_Pause_Check", false), health("Btn_Pause_Wala", false) },
  }
end

local function fail()
  return kit.fail_dialog {
    name = "FailPanel", icon = "water", text = "You fell into deep water.",
    components = audio.Source { clip = sounds.fail },
    on_home = scene "Btn_Home_Health", on_retry = scene "Btn_Reload_Health",
  }
end

local function gauge_refill(name, gauge, icon, color, switch, offer)
  return notice {
    name = name, title = gauge .. " EMPTY", color = color, icon = icon, on_close = scene(switch, false),
    text = "It recharges slowly by itself.\nWatch an advert to fill it now.", buttons = { refill_button(scene(offer)) },
  }
end

local function health_offers()
  return {
    notice {
      name = "HealthPanel", title = "TOP UP HEALTH", color = "danger", icon = "heart-pulse", height = 430, foot = 44,
      text = "Watch an advert for full health.", on_close = health "Btn_30Sec_Skip",
      buttons = { refill_button(health "Btn_30Sec_Get") },
      kit.bar { name = "OfferHealth", text = "100%", at = "bottom", offset = { 0, 8 }, size = { 420, 34 } },
    },
    notice {
      name = "EmptyPanel", title = "OUT OF HEALTH", color = "danger", icon = "heart-broken", sound = sounds.fail,
      text = "Watch an advert to fight on, or start again.",
      buttons = {
        kit.button {
          name = "Restart", text = "RESTART", icon = "replay", size = { 260, 84 },
          on_click = { call(ref "Hero", "_Die"), health "Btn_0p_Skip" },
        },
        refill_button(health "Btn_0p_Get"),
      },
    },
  }
end

local function double_coins()
  return notice {
    name = "CoinPanel", title = "BONUS TIME", color = "reward", icon = "coin", sound = sounds.hint,
    text = "Watch an advert to double your coins.", on_close = call(ref "CoinCountdown", "Btn_2X_Close"),
    buttons = {
      kit.reward_button {
        name = "Double", text = "COINS x2", key = "Enter", on_click = call(ref "CoinCountdown", "Btn_2X_Coins"),
      },
    },
  }
end

-- A row of cards, each had for an advert. An item has a name, a picture and the binding that takes it.
local function chooser(name, title, note, items)
  local cards = {}
  for index, item in ipairs(items) do
    cards[index] = kit.card {
      name = "Choice" .. index, title = item.name, picture = item.picture, size = { 200, 250 }, key = tostring(index),
      on_click = { hide(ref(name)), item.take },
      kit.badge { text = "AD", color = "reward", at = "top_right", offset = { -14, -14 }, size = { 56, 30 } },
    }
  end
  return kit.dialog {
    name = name, shown = false, title = title, size = { 220 * #items + 70, 410 }, on_close = hide(ref(name)),
    kit.row { at = "top", offset = { 0, -6 }, cards },
    kit.paragraph { text = note, at = "bottom", size = { 620, 34 } },
  }
end

local function skin_chooser()
  return chooser("SkinPanel", "CHANGE SUIT", "Watch an advert to wear it.", skins.each(function(skin, index)
    -- The offer counts round: the number of skins gives the first.
    local number = index == 1 and #skins or index - 1
    return { name = skin.name, picture = skin.portrait, take = call(ref "Game", "Btn_Spider_Change_Number", number) }
  end))
end

local function garage(rides)
  local items = {}
  for index, ride in ipairs(rides) do
    local take = call(ref "VehicleCall", "Btn_Traffic_Number", index - 1)
    items[index] = { name = ride.name, picture = ride.picture, take = take }
  end
  return chooser("GaragePanel", "CALL A RIDE", "It is brought to the car sign on your map.", items)
end

local function ending()
  local level = notice {
    name = "LevelPanel", title = "MISSION COMPLETE", color = "reward", icon = "trophy", height = 420, foot = 64,
    text = "Your balance",
    buttons = {
      small_button("Home", "home", scene "Btn_Home_Complete"),
      small_button("Restart", "replay", scene "Btn_Reload_Complete"),
      kit.reward_button { name = "Double", text = "x2", size = { 140, 84 }, on_click = scene "Btn_2X_LvL" },
      kit.main_button {
        name = "Next", text = "NEXT", icon = "play", size = { 220, 84 }, on_click = scene "Btn_Next_Mission",
      },
    },
    kit.balance { text_name = "FinalBalance", at = "bottom", offset = { 0, 8 }, size = { 260, 56 } },
  }
  return {
    kit.group {
      name = "Banner", shown = false, offset = { 0, 130 }, size = { 720, 100 }, enter = "pop",
      audio.Source { clip = sounds.win },
      kit.title { text = "MISSION COMPLETE!", font = 68, color = "coin", outline = 5 },
      effects.confetti(effects.over_interface(90, ORDER + 50)),
    },
    level,
    level_end.rating_panel("RatePanel", { "Stars_OpenWorld" }, level),
  }
end

local function covers()
  return kit.canvas {
    name = "Covers", order = common.order.loading,
    kit.cover {
      name = "WaitCover", shown = false, color = "#060A18E8", enter = "fade",
      kit.spinner { size = 110, offset = { 0, 50 } },
      kit.title { text = "ONE MOMENT", offset = { 0, -60 }, size = { 600, 60 } },
    },
    kit.cover {
      name = "DefeatCover", shown = false, color = "#5A0A0A70", enter = "fade",
      kit.title { text = "DEFEATED", font = 84, outline = 5, offset = { 0, 170 }, size = { 700, 110 }, enter = "pop" },
    },
    kit.group {
      name = "LoadingCover", shown = false, logo.backdrop(100), kit.title { text = "LOADING", size = { 600, 60 } },
    },
  }
end

--- `rides` are the vehicles that can be called, each with a name and a picture; `chats` come from ui.chats.
function panels.objects(rides, chats)
  return {
    kit.canvas {
      name = "Panels", order = ORDER,
      kit.main_button {
        name = "JumpPrompt", shown = false, text = "JUMP!", icon = "arrow-down-bold", key = { "Space", "Enter" },
        at = "bottom", offset = { 0, 70 }, size = { 340, 100 }, font = 44, enter = "pop", pulse = true,
        on_click = call(ref "Hatch", "Btn_Auto_Jump"),
      },
      briefing(), chats, mission(), skin_chooser(), garage(rides), double_coins(),
      gauge_refill("LaserPanel", "LASER", "flash", "power", "Btn_P_L_Active", "Btn_Lazer_Full"),
      gauge_refill("SprintPanel", "SPRINT", "run", "select", "Btn_P_S_Active", "Btn_Sprint_Full"),
      pause(), health_offers(), fail(), ending(),
    },
    covers(),
  }
end

return panels
