-- The level screen: each game's list of levels, and the loading panel that opens the game.
local common = require "shell.common"
local kit = require "ui.kit"
local loading = require "shell.loading"
local modes = require "shell.modes"
local music = require "art.music"
local pages = require "shell.level_pages"
local stage = require "shell.stage"

local RESCUE = { title = "TO THE RESCUE", picture = modes.city_rescue.picture, color = modes.city_rescue.color }

return scene {
  common.objects { music = music.menu, adverts = { Level = true, Load_Rew = true, Load_Int = true } },
  object {
    name = "Levels",
    LS_Check {
      M0 = ref "M0", M1 = ref "M1", M2 = ref "M2", M345 = ref "M345", M6 = ref "M6",
      L0 = ref "L0", L1 = ref "L1", L2 = ref "L2", L345 = ref "L345", L6 = ref "L6",
      Back_Scene = "Player", This_Scene = "Level", _FBE_Lvl_Act = true,
    },
  },
  object { name = "LevelAdverts", AdsHandler {} },
  pages.banner_places(),
  stage.set { sky = "night", podium = false, swaying = true },
  kit.canvas {
    name = "Screens",
    pages.city("M0", modes.shoot),
    pages.fight "M1",
    pages.city("M2", modes.transform),
    pages.rescue "M345",
    pages.puzzle "M6",
  },
  loading.to_game("L0", "GamePlay", modes.shoot, loading.TIPS),
  loading.to_game("L1", "Fight", modes.fight, loading.TIPS),
  loading.to_game("L2", "GamePlay", modes.transform, loading.TIPS),
  loading.to_game("L345", "Rescue", RESCUE),
  loading.timed("SkipLoading", "Rescue", RESCUE), -- after a paid skip, which has had its advert
  pages.films_break(),
  loading.to_game("L6", "PuzzleGameplay", modes.puzzle, loading.TIPS),
}
