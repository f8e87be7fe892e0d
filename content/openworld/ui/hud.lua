-- What the player reads during play: map, health, gauges, goals, wanted level, balance and dials.
local kit = require "ui.kit"
local loot = require "openworld.loot"
local maps = require "openworld.maps"
local skins = require "openworld.hero.skins"
local sounds = require "art.sounds"

local hud = {}

local DISC = 999
local MAP_SIZE = 156
local PANEL = { at = "top_left", offset = { 20, -190 }, width = 290 }

local function mini_map()
  return kit.touch_area {
    name = "MiniMap", at = "top_left", offset = { 20, -20 }, size = MAP_SIZE, key = "M",
    on_click = call(ref "MapsAndDials", "ShowBigMap", true),
    kit.image {
      name = "Streets", picture = maps.mini_picture, radius = DISC,
      kits.Minimap { player = ref "Hero", range = maps.MINI_RANGE, margin = 10 },
    },
    kit.image { name = "Rim", inset = -3, radius = DISC, image = { ring = 4 } },
  }
end

local function meters()
  local function bar(name, icon, color, y, size, text)
    return kit.bar {
      name = name, icon = icon, color = color, text = text, at = "top_left", offset = { 212, y }, size = size,
    }
  end
  return {
    bar("HealthBar", "heart", "danger", -28, { 220, 30 }, "100%"),
    bar("LaserGauge", "flash", "power", -72, { 170, 20 }),
    bar("SprintGauge", "run", "select", -108, { 170, 20 }),
  }
end

local function side_panel(name, height, shown, parts)
  return kit.panel {
    name = name, shown = shown, color = "glass", blocks = false,
    at = PANEL.at, offset = PANEL.offset, size = { PANEL.width, height }, parts,
  }
end

local function heading()
  return kit.text { name = "Title", font = 24, color = "coin", at = "top", offset = { 0, -6 }, size = { 260, 32 } }
end

local function goal(name, row)
  return kit.group {
    name = name, at = "top", offset = { 0, -14 - 28 * row }, size = { PANEL.width - 20, 28 },
    kit.icon { name = "Tick", shown = false, icon = "check-circle", color = "reward", at = "right", size = 26 },
    kit.text { name = "Label", font = 20, align = "left", inset = { 6, 0, 0, 0 } },
    kit.text { name = "Count", font = 20, color = "coin", align = "right", inset = { 0, 0, 6, 0 } },
  }
end

local function goals()
  return side_panel("Goals", 162, true, {
    heading(), goal("Kills", 1), goal("Burns", 2), goal("Coins", 3),
    kit.progress { name = "GoalProgress", color = "reward", at = "bottom", offset = { 0, 12 }, size = { 260, 18 } },
  })
end

local function story_panel()
  local metres = kit.text { name = "Metres", font = 24, align = "left", inset = { 60, 0, 0, 0 } }
  return side_panel("StoryPanel", 118, false, {
    heading(),
    kit.progress {
      name = "StoryProgress", color = "reward", text = "Follow the beacon", offset = { 0, 4 }, size = { 260, 28 },
    },
    kit.group {
      name = "Way", shown = false, at = "bottom", offset = { 0, 8 }, size = { 220, 32 },
      Code_MW_Hud_Text { Text_Active = true, Text_Copy = metres },
      kit.icon { icon = "map-marker", color = "coin", at = "left", offset = { 36, 0 }, size = 28 },
      metres,
    },
  })
end

local function wanted_level()
  return {
    kit.stars { name = "Wanted", count = 5, star = 38, at = "top_left", offset = { 196, -138 } },
    kit.badge {
      name = "Alert", shown = false, text = "POLICE ALERT", at = "top", offset = { 0, -72 }, size = { 190, 34 },
      pulse = true,
    },
    object { name = "Siren", shown = false, audio.Source { clip = sounds.siren_police, loop = true, volume = 0.35 } },
  }
end

local function pop_up(name, amount, color, sound, x)
  return kit.hud_text {
    name = name, shown = false, text = "+" .. amount, font = 40, color = color, enter = "pop",
    offset = { x, 120 }, size = { 140, 50 }, audio.Source { clip = sound },
  }
end

local function purse()
  return {
    kit.balance { offset = { -112, -32 } },
    pop_up("MoneyPopUp", loot.MONEY_VALUE, "reward", sounds.pickup, -70),
    pop_up("CoinPopUp", loot.COIN_VALUE, "coin", sounds.coin, 70),
  }
end

local function offer_button(index, options)
  options.at, options.offset, options.size = "top_right", { -28 - 92 * (index - 1), -132 }, 64
  return kit.icon_button(options)
end

local function offers()
  -- The suit worn shows its portrait, which keeps its number as the suit to wear next time.
  local portraits = skins.each(function(skin, index)
    return kit.image {
      name = "Skin" .. index, shown = false, picture = skin.portrait, inset = 3, radius = 14,
      TPC_HTS { _HTS = true, _Number = index - 1 },
    }
  end)
  return {
    offer_button(1, {
      name = "DoubleNow", icon = "movie", color = "reward", caption = "x2", on_click = call(ref "Scene", "Btn_2X_Game"),
      kit.badge { name = "Countdown", color = "panel", at = "top", offset = { 0, 16 }, size = { 56, 26 } },
    }),
    offer_button(2, {
      name = "Skins", icon = "account", caption = "SUIT", on_click = show(ref "SkinPanel"), portraits,
    }),
    offer_button(3, {
      name = "Garage", shown = false, icon = "car", caption = "RIDE", on_click = show(ref "GaragePanel"),
    }),
  }
end

local function calls()
  return {
    kit.button {
      name = "Phone", shown = false, text = "ANSWER", icon = "phone-in-talk", color = "reward", key = "Enter",
      at = "top", offset = { 0, -124 }, enter = "pop", pulse = true,
      on_click = call(ref "PhoneMissions", "Btn_Call_Pick"), audio.Source { clip = sounds.phone_ring, loop = true },
      TPC_Btn_Follow { Follow = ref "PhoneHint" },
    },
    kit.toast {
      name = "PhoneHint", shown = false, text = "Answer your phone for a mission",
      offset = { 0, -66 }, size = { 440, 52 },
    },
    kit.icon_button {
      name = "HealthAlarm", shown = false, icon = "heart-pulse", color = "danger", round = true, size = 64, key = "H",
      at = "top_left", offset = { 400, -72 }, pulse = true,
      on_click = call(ref "Health", "Btn_20p_Get"), audio.Source { clip = sounds.heartbeat, loop = true },
    },
    kit.toast { name = "Refilled", shown = false, text = "Health restored!", size = { 340, 56 }, offset = { 0, -210 } },
  }
end

local function story_prompts()
  local function task_button(name, text, icon)
    return kit.main_button {
      name = name, shown = false, text = text, icon = icon, key = { "E", "Enter" }, at = "bottom", offset = { 0, 60 },
      enter = "pop", on_click = call(ref "Story", "Btn_Work_Start"),
    }
  end
  local function hint(name, text)
    return kit.toast { name = name, shown = false, text = text, size = { 470, 60 }, OffThis { time = 8 } }
  end
  return {
    task_button("StartRaid", "FIGHT", "flash"), hint("RaidHint", "Hold LASER to burn the raiders."),
    task_button("TakeBaby", "PICK UP", "baby"), hint("BabyHint", "Carry the baby to the hospital."),
  }
end

--- The needle turns through 270 degrees, clockwise from the bottom.
local function tachometer()
  local needle = kit.image {
    name = "Needle", color = "clear",
    kit.image { name = "Tip", color = "main", radius = 3, at = "top", offset = { 0, -6 }, size = { 7, 34 } },
  }
  return kit.image {
    name = "Tachometer", shown = false, color = "glass", radius = DISC,
    at = "bottom_left", offset = { 336, 36 }, size = 160,
    kit.ring { name = "Scale", size = 148, width = 6, fill = 0.75, rotation = { 0, 0, 180 } },
    needle,
    kit.title { name = "Speed", text = "0", offset = { 0, 14 }, size = { 90, 48 } },
    kit.title { name = "Gear", text = "N", font = 28, offset = { 0, -24 }, size = { 60, 32 } },
    kit.image {
      name = "BoostTrack", color = "well", radius = 5, at = "bottom", offset = { 0, -14 }, size = { 140, 10 },
      kit.image { name = "BoostBar", color = "main", radius = 5, at = "left", size = { 140, 10 } },
    },
  }
end

--- All that shows once the hero has landed, on foot or driving.
function hud.status()
  return kit.group {
    name = "Status", shown = false, enter = "fade",
    mini_map(), meters(), goals(), story_panel(), wanted_level(), purse(), offers(), calls(), story_prompts(),
    tachometer(),
  }
end

function hud.big_map()
  local function zoom(name, icon, key, y, change)
    return kit.icon_button {
      name = name, icon = icon, key = key, at = "right", offset = { -24, y },
      on_click = call(ref "MapsAndDials", "MapSize", change),
    }
  end
  return kit.canvas {
    name = "BigMap", shown = false, order = 5,
    OnOffObjects { objects = { ref "BigMapCamera" } },
    OffOnObjects { objects = { ref "Overlay" } },
    kit.top_bar { title = "MAP", balance = false, on_back = call(ref "MapsAndDials", "ShowBigMap", false) },
    zoom("ZoomIn", "magnify-plus", "PageUp", 46, maps.ZOOM_STEP),
    zoom("ZoomOut", "magnify-minus", "PageDown", -46, -maps.ZOOM_STEP),
  }
end

return hud
