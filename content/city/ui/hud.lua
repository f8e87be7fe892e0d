-- The HUD: minimap, health, level, score, coins, pause and the words of praise.
local clip = require "art.animation.clip"
local gallery = require "art.mechs.gallery"
local kit = require "ui.kit"
local minimap = require "city.minimap"

local hud = {}

hud.FORMS = { "hero", "car", "flying_car", "tank", "dino", "helicopter", "monster" }

local MAP_SIZE, MARGIN = 156, 20
local PRAISE = { "GREAT!", "SMASHED!", "AWESOME!", "BULLSEYE!", "SCRAPPED!", "UNSTOPPABLE!" }

--- A coin that pops up and is gone within two seconds, whether or not its turn to fly has come by then.
hud.coin = template {
  name = "FlyingCoin", ui.Rect { size = { 44, 44 } },
  anim.ClipPlayer {
    clips = { clip.new {
      name = "Pop", { 0, { ["Face:scale"] = 0 } }, { 0.2, { ["Face:scale"] = 1 }, "back" },
      { 1.1, { ["Face:scale"] = 1 } },
      { 1.4, { ["Face:scale"] = 0 } },
    } },
  },
  kit.coin { name = "Face", size = 44 },
}

local function badge(form)
  return kit.group {
    name = "Badge " .. form, shown = false, enter = "pop", at = "left", size = { 300, 64 },
    kit.image {
      picture = gallery.picture(form), at = "left", size = 72,
      form == "hero" and SuitPicture { Pictures = gallery.suit_pictures() } or false,
    },
    kit.hud_text {
      text = gallery.title(form), font = 20, align = "left", at = "top_left", offset = { 78, 0 }, size = { 220, 26 },
    },
  }
end

local function health()
  local group = {
    name = "HealthPanel", at = "top_left", offset = { MAP_SIZE + MARGIN + 8, -MARGIN }, size = { 300, 64 },
  }
  for index, form in ipairs(hud.FORMS) do group[index] = badge(form) end
  table.insert(group, kit.bar {
    name = "Health", color = "danger", text = "100%", at = "bottom_left", offset = { 74, 4 }, size = { 196, 32 },
  })
  return kit.group(group)
end

local function praise()
  local words = {}
  for index, word in ipairs(PRAISE) do
    words[index] = kit.title { name = "Praise", text = word, font = 46, color = "coin", shown = false, enter = "pop" }
  end
  return kit.group {
    name = "tXt", at = "top", offset = { 0, -72 }, size = { 440, 60 },
    kit.group { name = "Words", shown = false, tXt_Rndm { TxT = words, timer = 0.9 }, words },
  }
end

local function map()
  return kit.panel {
    name = "Minimap", at = "top_left", offset = { MARGIN, -MARGIN }, size = MAP_SIZE, radius = 22, blocks = false,
    kit.image { name = "Streets", picture = minimap.picture, inset = 4, radius = 18 },
  }
end

function hud.canvas()
  return kit.canvas {
    name = "Hud", order = 10,
    map(),
    -- The coins of a kill start above the middle of this group.
    kit.group {
      name = "Status",
      health(),
      kit.chip {
        name = "Score", icon = "star", color = "text", text = "Score: 0", font = 26,
        at = "top_right", offset = { -108, -MARGIN - 4 }, size = { 340, 56 },
      },
      kit.hud_text {
        name = "LevelNumber", text = "Level: 1", font = 24, at = "top_left",
        offset = { MARGIN, -MAP_SIZE - MARGIN - 2 },
        size = { MAP_SIZE, 32 },
      },
      kit.chip {
        name = "Earned", color = "coin", at = "top_right", offset = { -108, -MARGIN - 68 }, size = { 170, 46 },
        font = 24,
      },
      kit.hud_text {
        name = "PickedUp", text = "+10", color = "coin", font = 30, shown = false, enter = "pop",
        at = "top_right", offset = { -280, -92 }, size = { 80, 36 },
      },
      kit.pause_button {
        name = "Pause", at = "top_right", offset = { -MARGIN, -MARGIN + 4 },
        on_click = call(ref "Controller", "PauseGame"),
      },
    },
    praise(),
    kit.toast { name = "BossNear", text = "A RAIDER BOSS IS NEAR!", offset = { 0, -150 }, shown = false },
  }
end

return hud
