-- The pack screen and the level screen, whose buttons their components make from the templates here.

local kit = require "ui.kit"
local loading = require "shell.loading"
local modes = require "shell.modes"
local pictures = require "puzzle.pictures"

local BACK_SPEED = 0.04 -- of a full bar a frame

local screens = {}

local function as_template(widget)
  local fields = { name = widget.name }
  return template(table.move(widget, 1, #widget, 1, fields))
end

local function pack_button()
  return as_template(kit.button { name = "Pack", color = "raised", size = { 250, 300 },
    kit.title { name = "PackName", text = "", font = 30, at = "top", offset = { 0, -20 }, size = { 220, 44 } },
    kit.group { name = "Unlocked",
      kit.image { picture = pictures.star, size = 110, offset = { 0, 10 } },
      kit.hud_text { name = "StarsCollectedText", at = "bottom", offset = { 0, 30 }, size = { 220, 44 } },
    },
    kit.icon { name = "Locked", icon = "lock", color = "quiet", size = 96 },
    kit.icon {
      name = "PackCompleted", icon = "check-circle", color = "reward", at = "bottom_right", offset = { -8, 8 },
    },
  })
end

local function level_button()
  local stars = {}
  for number = 1, 3 do
    stars[number] = kit.image {
      name = "Star", picture = pictures.empty_star, size = 30, at = "bottom", offset = { (number - 2) * 28, 6 },
    }
  end
  return template { name = "Level",
    ui.Rect {},
    ui.Image { picture = pictures.closed_level, radius = 18 },
    ui.Button {},
    LevelButtonScript { star = pictures.star, levelUnlocked = pictures.open_level, stars = stars },
    kit.title { name = "Number", text = "", font = 36, inset = { 4, 4, 4, 36 } },
    kit.group { name = "LevelUnlocked", stars },
    kit.icon { name = "LockImage", icon = "lock", color = "quiet", size = 30, at = "bottom", offset = { 0, 8 } },
  }
end

-- Back leads through the loading panel `way_back`, whose bar opens the screen before. The bottom banner shows below
-- the buttons.
local function screen(title, controller, buttons, way_back)
  return scene {
    object { name = "Screen", controller, AD_Cng_Ab {} },
    kit.canvas { name = "Ui",
      kit.backdrop {}, kit.top_bar { title = title, balance = false, on_back = show(ref "WayBack") }, buttons,
    },
    way_back,
  }
end

-- Back to the board that was left, filling as the game's own bars do.
function screens.packs()
  local way_back = loading.panel {
    name = "WayBack", bar = Loading_Barnew, fields = { Speed = BACK_SPEED * 100, Next_Scene = "PuzzleGameplay" },
    title = modes.puzzle.title, picture = modes.puzzle.picture, color = modes.puzzle.color, tips = loading.TIPS,
  }
  return screen("PACKS", SelectLevelPack { buttonPrefab = pack_button() },
    kit.grid { name = "ButtonsPanel", cell = { 250, 300 }, rows = 1 }, way_back)
end

-- Back to the packs, loaded in the background while the bar fills.
function screens.levels()
  local way_back = loading.panel {
    name = "WayBack", bar = LoadingTN, fields = { Speed = BACK_SPEED, Next_Scene = "SelectPackScene" }, title = "PACKS",
    tips = loading.TIPS,
  }
  return screen("LEVELS", SelectLevel { buttonPrefab = level_button() },
    kit.grid { name = "Buttons-Panel", cell = { 100, 100 }, columns = 10, offset = { 0, -30 } }, way_back)
end

return screens
