-- The panels that interrupt or end a fight.

local common = require "fight.screens.common"
local kit = require "ui.kit"
local sounds = require "art.sounds"

local act = common.act
local results = {}

local function home() return kit.icon_button { name = "Home", icon = "home", size = 84, on_click = act "home" } end

function results.pause()
  return kit.pause_dialog {
    name = "Paused", text = "Your foes will wait for you.",
    on_home = act "home", on_restart = act "restart", on_resume = { act "resume", hide(ref "Paused") },
  }
end

local REVIVE_SECONDS = 6

-- Under the loss: an advert that puts the hero back on its feet, offered for a few seconds.
local function revive_offer()
  local function on_offer(operation) return call(ref "Revive", operation) end
  return kit.group { name = "Revive", at = "bottom", offset = { 0, 28 }, size = { 560, 84 },
    PlayerRevive_Ad {
      TimerOffPanel = REVIVE_SECONDS, ShowTime = ref "Revive/Seconds", CloseBtn = ref "Revive/Decline",
      BG = ref "RewardCover", NoInternetPanel = ref "NoInternet",
    },
    kit.reward_button { name = "ReviveWatch", text = "REVIVE", size = { 300, 84 }, on_click = on_offer "OnClick" },
    kit.hud_text { name = "Seconds", font = 40, color = "coin", at = "left", offset = { 40, 0 }, size = { 80, 60 } },
    kit.icon_button { name = "Decline", icon = "close", size = 72, at = "right", on_click = on_offer "Close" },
  }
end

function results.game_over()
  return kit.fail_dialog {
    name = "GameOver", title = "KNOCKED OUT", text = "Block with your face to the foe, and break crates for first aid.",
    components = { audio.Source { clip = sounds.fail }, revive_offer() },
    on_home = act "home", on_retry = { act "reload", act "restart" },
  }
end

local function earned(name, icon, color, y)
  return {
    kit.chip { name = name, icon = icon, color = color, at = "top", offset = { -130, y } },
    kit.chip { name = name .. "Total", icon = icon, color = color, at = "top", offset = { 130, y } },
  }
end

local function bonus(panel, icon, color, caption, once)
  return kit.icon_button {
    name = "Open" .. panel, icon = icon, color = color, caption = caption, size = 76,
    on_click = { show(ref(panel)), once and hide(ref("Open" .. panel)) },
  }
end

local LOOT_SECONDS = 0.02 -- between two coins of the loot

-- The coins dropped in the street, which the player collects into the balance one at a time.
local function loot(y)
  local collect = kit.button {
    name = "CollectLoot", text = "COLLECT", color = "reward", size = { 210, 56 }, font = 26,
    at = "top", offset = { 130, y }, on_click = call(ref "Loot", "Get_Coin"),
  }
  local collected = kit.chip {
    name = "LootTotal", icon = "check", color = "coin", at = "top", offset = { 130, y }, shown = false,
  }
  return object { name = "Loot",
    Reward_Get {
      Fight = true, timer = LOOT_SECONDS, RP_Coin = ref "LootWon/Value", RP_Total = ref "LootTotal/Value",
      Get_B = collect, Next_B = collected, Audio = ref "Loot/Counting", p_T = collect, p_N = collected,
    },
    object { name = "Counting", shown = false, audio.Source { clip = sounds.counting, loop = true } },
    kit.chip { name = "LootWon", icon = "gift", color = "coin", at = "top", offset = { -130, y } },
    collect, collected,
  }
end

function results.success()
  local function heading(words, x)
    return kit.text { text = words, color = "quiet", at = "top", offset = { x, 0 }, size = { 200, 32 } }
  end
  return kit.group { name = "LevelSuccess", shown = false,
    audio.Source { clip = sounds.win }, BannerShow {},
    kit.dialog { name = "Victory", title = "VICTORY", color = "reward", size = { 640, 576 }, offset = { 0, -22 },
      heading("WON", -130), heading("TOTAL", 130),
      earned("WonCoins", "coin", "coin", -38), earned("WonDiamonds", "diamond", "select", -104), loot(-170),
      kit.row { name = "Bonuses", at = "bottom", offset = { 0, 56 }, gap = 58,
        bonus("Cards", "cards", "main", "CARDS", true), bonus("Multiplier", "speedometer", "power", "MULTIPLY", true),
        bonus("Doubling", "movie", "reward", "DOUBLE"), bonus("PowerOffer", "flash", "power", "POWERS"),
      },
      buttons = {
        home(),
        kit.button { name = "City", text = "CITY", icon = "city", size = { 170, 84 }, on_click = act "NextModeUnlock" },
        kit.main_button { name = "Next", text = "NEXT", icon = "play", size = { 260, 84 }, on_click = act "next" },
      },
    },
  }
end

function results.loading(name, next_scene)
  local bar = kit.progress { offset = { 0, -30 } }
  return kit.cover { name = name, shown = false, color = "panel",
    LoadingVq { Next_Scene = next_scene, slider = bar },
    kit.backdrop {}, kit.title { text = "LOADING", size = { 500, 60 }, offset = { 0, 40 } }, bar,
  }
end

function results.no_internet()
  return common.dialog {
    name = "NoInternet", title = "OFFLINE", color = "danger", size = { 560, 240 }, text = "There is no connection.",
  }
end

function results.congratulations()
  return kit.toast { name = "Congratulations", text = "A new hero has joined you!", shown = false, offset = { 0, -70 },
    HideObject { OffDelay = 3 }, audio.Source { clip = sounds.unlock },
  }
end

return results
