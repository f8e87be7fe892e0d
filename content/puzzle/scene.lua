-- The puzzle scene. It holds all levels hidden, and its controller shows the chosen one.

local common = require "shell.common"
local interface = require "puzzle.interface"
local level = require "puzzle.level"
local music = require "art.music"
local pictures = require "puzzle.pictures"
local scenery = require "puzzle.scenery"
local sounds = require "art.sounds"

local help = require "puzzle.help"
local levels = {}
for number, board in ipairs(require "puzzle.boards") do levels[number] = level(number, board) end

local function sound_manager()
  local manager = SoundManager {}
  local holder = object { name = "Sounds", manager }
  for field, clip in pairs {
    moveTileSound = sounds.slide, star1Sound = sounds.star_1, star2Sound = sounds.star_2, star3Sound = sounds.star_3,
    pathCompletedSound = sounds.success, hintSound = sounds.hint, scoreSound = sounds.coin, goalSound = sounds.win,
    music = music.puzzle,
  } do
    local source = audio.Source { clip = clip, playOnEnable = false, loop = field == "music" }
    manager[field] = object { name = field, source }
    holder[#holder + 1] = manager[field]
  end
  return holder
end

return scene {
  common.objects { adverts = { Puzzel = true } },
  object { name = "Camera", tag = "MainCamera", position = { 0, 0, -10 },
    render.Camera { orthographic = true, backdrop = "Color" },
  },
  sound_manager(),
  object { name = "Puzzle",
    GameManager_RollBall {
      S_This = "PuzzleGameplay", S_Back = "Mode", levels = levels, levelHelp = help,
      levelText = ref "TopBar/Title", coinsText = { ref "BalanceText" },
      ballPrefab = require "puzzle.ball", genericDialogprefab = interface.dialogs(),
      LvL_Complete = ref "LvL_Complete", AD_Load = ref "AD_Load",
    },
  },
  object { name = "AD_Load", shown = false, newAD_Call { Complete = true } },
  object { name = "AdvertPreload", Gameplay_MB {} }, -- the banner and the rectangle of the won board's dialog
  object { name = "Console", render.Sprite { picture = pictures.console, pixelsPerUnit = 71 } },
  scenery(),
  object { name = "Levels", levels },
  interface.canvas(),
  help,
}
