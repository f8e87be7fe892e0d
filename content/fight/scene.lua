-- The scene "Fight": the hero selection, and all thirty levels, of which it builds the one that is played.

local bonuses = require "fight.screens.bonuses"
local camera_rig = require "fight.camera"
local enemies = require "fight.fighters.enemies"
local heroes = require "fight.fighters.heroes"
local hud = require "fight.screens.hud"
local kit = require "ui.kit"
local lists = require "art.lists"
local music = require "art.music"
local parts = require "fight.fighters.parts"
local plans = require "fight.levels.plans"
local results = require "fight.screens.results"
local selection = require "fight.screens.selection"
local shell = require "shell.common"
local shops = require "fight.screens.shops"
local sound = require "fight.sound"

local GRENADES = 3
local LENGTH, HALF_DEPTH, BACK_WALL = 200, 2.5, 4
-- The keys that the menus read as actions. The on-screen controls take the keys of play themselves.
local MENU_KEYS = {
  { "Up", "W" }, { "Up", "Up" }, { "Down", "S" }, { "Down", "Down" }, { "Left", "A" }, { "Left", "Left" },
  { "Right", "D" }, { "Right", "Right" }, { "Submit", "Enter" },
}

local function menu_keys()
  local list = {}
  for index, binding in ipairs(MENU_KEYS) do
    list[index] = { Action = binding[1], inputType = "KEYBOARD", key = binding[2] }
  end
  return list
end

-- The ground and the walls that keep the fighters on it. Only the ground is on the layer that they stand on.
local function arena()
  local function wall(size, center) return physics.BoxCollider { size = size, center = center, friction = 0 } end
  return object { name = "Env", shown = false,
    wall({ LENGTH, 14, 1 }, { 0, 6, HALF_DEPTH + 0.5 }), wall({ LENGTH, 14, 1 }, { 0, 6, -HALF_DEPTH - 0.5 }),
    wall({ 1, 14, 12 }, { BACK_WALL + 0.5, 6, 0 }),
    object { name = "Floor",
      layer = "Environment", physics.BoxCollider { size = { LENGTH, 1, 14 }, center = { 0, -0.5, 0 } },
    },
    -- Whatever should ever leave the street through its floor is taken away; a hero who does starts again.
    object { name = "Underworld", position = { 0, -12, 0 },
      physics.BoxCollider { size = { LENGTH, 2, 40 }, isTrigger = true }, KillBox { RestartOnPlayerKill = true },
    },
  }
end

local origin = object { name = "LevelPos" }
local levels, origins, kills = {}, {}, {}
for number, plan in ipairs(plans) do
  levels[number] = object { name = "Stage" .. number, shown = false,
    content.Deferred { module = "fight.levels.level", argument = number },
  }
  origins[number], kills[number] = origin, select(2, table.concat(plan, "", 3):gsub("%a", ""))
end

local grenades, blasts = {}, {}
for index = 1, GRENADES do grenades[index], blasts[index] = enemies.grenade() end

local bodies, punch_effects = {}, {}
for number, hero in ipairs(heroes) do
  bodies[number], punch_effects[number] = heroes.build(hero), parts.burst("hit", { color = hero.color })
end

local env, rig, controls, game_over = arena(), camera_rig { shown = false }, hud.controls(), results.game_over()
local hits, hit_fields = hud.hits()
local stage, figures = selection.stage()
local choice = selection.screen(stage, figures)
local unlock_panel, unlock_pages = selection.unlock_panel()
local fade = kit.image { name = "Fader", color = "#060A1800" }
table.insert(fade, UIFader { img = fade })

local panels = kit.canvas { name = "Panels", order = shell.order.results,
  UIManager { UI_fader = fade, UIMenus = { { UI_Name = "GameOver", UI_Gameobject = game_over } } },
  fade, results.pause(), game_over, results.success(), unlock_panel, results.congratulations(),
  bonuses.cards(), bonuses.multiplier(), bonuses.doubling(), shops.power_offer(), shops.powers(), shops.coins(),
  bonuses.coin_burst(), results.no_internet(), results.loading("Reloading", "Fight"),
  results.loading("Leaving", "Mode"),
}

local controller = FightMode_GameManager(lists.with(hit_fields, {
  Levels = levels, LevelPos = origins, Env = env, EnemyKill = kills, GrenadsBoss = grenades, PlayerCam = rig,
  Spider = bodies[1], Iron = bodies[2], Hulk = bodies[3],
  AtplayerLookPoints = { ref "SpiderChest", ref "HulkChest", ref "IronManChest" },
  SpiderPunchEffect = punch_effects[1], IronPunchEffect = punch_effects[2], HulkPunchEffect = punch_effects[3],
  Ui = panels, SelectPlayerScreen = choice, PlayerControls = controls, OtherUi = hits,
  LevelInfo = ref "LevelInfo/Value", EnemyInfo = ref "EnemyInfo/Value", CoinsInfo = ref "CoinsInfo/Value",
  Coins = { ref "SelectionCoins/Value", ref "ShopCoins/Value" }, Diamonds = { ref "SelectionDiamonds/Value" },
  PlayerAbilities = ref "PlayerAbilities", HeroClickIndicator = ref "HeroClickIndicator", ShopPanel = ref "CoinShop",
  Loading = ref "Reloading", LoadingHome = ref "Leaving", levelSuccess_Pannel = ref "LevelSuccess",
  PlayerRewardPanel = unlock_panel, PlayerBgs = unlock_pages, CongratsPanel = ref "Congratulations",
  Reward = ref "RewardCover", Reward_GP = ref "RewardCover",
  LevelRewardTxt = ref "WonCoins/Value", LevelRewardTotalScore = ref "WonCoinsTotal/Value",
  LevelRewardDiamond = ref "WonDiamonds/Value", LevelRewardTotalDiamond = ref "WonDiamondsTotal/Value",
}))
controller.CompleteEvent = { call(controller, "UpdateCoins"), hide(fade) } -- The results stand before the street.
controller.PlayEvent = { call(ref "Gift", "TimeStart") }

return scene {
  shell.objects { music = music.fight, adverts = { Fight = true } },
  sound.object(),
  object { name = "Input", InputManager { keyBoardControls = menu_keys() }, LevelInit { playMusic = false } },
  object { name = "Controller", controller },
  env, origin, rig, bodies, levels, grenades, blasts, stage,
  hits, controls, choice, panels,
}
