-- Before a fight: choosing and unlocking a hero, and the grid of levels.

local clips = require "art.people.clips"
local common = require "fight.screens.common"
local environment = require "art.environment"
local graph = require "art.animation.graph"
local heroes = require "fight.fighters.heroes"
local kit = require "ui.kit"
local menu = require "fight.screens.menu"
local paint = require "art.paint"
local plans = require "fight.levels.plans"
local scenery = require "fight.levels.settings"

local act = common.act
local selection = {}

local COLUMNS, CELL_STEP = 10, 96
local BY_SLOT = { 1, 3, 2 } -- The screen's lists put the strong hero before the sword hero.

local function plate(top, bottom)
  return paint.picture {
    size = { 8, 64 }, paint.rectangle { at = { 4, 32 }, size = { 16, 68 }, colors = { top, bottom } },
  }
end

--- The street in which the chosen hero poses, far from the levels, and the three figures.
function selection.stage()
  local figures = {}
  for slot, number in ipairs(BY_SLOT) do
    figures[slot] = heroes.figure(heroes[number], {
      name = "Preview", shown = false, rotation = { 0, -35, 0 }, anim.Animator { graph = graph.playing(clips.guard) },
    })
  end
  return object { name = "HeroStage", shown = false, position = { 0, 0, -1500 },
    environment.outdoors { sun = { rotation = { 48, 205, 0 } }, shadow_distance = 30 },
    scenery("shops", 0), figures,
    object { name = "StageCamera",
      position = { 0, 1.5, 5 }, rotation = { 4, 180, 0 }, render.Camera { depth = 5, fieldOfView = 40 },
    },
  }, figures
end

local function hero_button(hero, number)
  local chooser = SelectPlayer { CurrentPlayer = hero.type }
  local portrait = UICharSelectionPortrait { PlayerPrefab = ref(hero.type) }
  local lock = hero.adverts and kit.touch_area {
    name = "Lock" .. hero.type, on_click = call(ref "SelectPlayerScreen", "PlayerVideoPanel", number - 1),
    kit.image { color = "#060A1860", radius = 18, blocks = false },
    kit.icon { icon = "lock", color = "coin", outline = 2, at = "bottom_right", offset = { -8, 8 }, size = 36 },
  }
  local button = kit.button {
    name = "Choose" .. hero.type, color = "text", size = { 250, 124 },
    on_click = { call(chooser, "OnPlayerBtnClick"), call(portrait, "OnClick") },
    chooser, portrait,
    kit.image { picture = common.portrait(hero), at = "left", offset = { 8, 0 }, size = { 92, 115 } },
    kit.title { text = hero.title, font = 28, inset = { 100, 8, 8, 8 } },
    lock,
  }
  return button, lock, portrait
end

-- The controller takes the lock off each level that was passed. Each lock lies over the next cell, which so opens.
local function level_grid()
  local grid = fightmode_levelController { levels = {} }
  local function place(index)
    return (index % COLUMNS - (COLUMNS - 1) / 2) * CELL_STEP, (1 - index // COLUMNS) * CELL_STEP
  end
  local cells = {}
  for index = 0, #plans - 1 do
    local x, y = place(index)
    local next_x, next_y = place(index + 1)
    local cell = kit.button {
      name = "Level" .. index + 1, size = 82, offset = { x, y }, color = (index + 1) % 5 == 0 and "danger" or "plain",
      on_click = call(grid, "Level", index),
      kit.highlight { color = "coin", shown = false },
      -- The arrows move through the grid and Enter picks.
      UIButtonEvents { selectOnStart = index == 0, SFXOnButtonSelect = "ButtonSelect" },
      kit.touch_area {
        name = "NextLock", shown = index + 1 < #plans, size = 82, offset = { next_x - x, next_y - y },
        kit.lock { icon_size = 36 },
      },
      kit.title { text = index + 1, font = 34 },
    }
    grid.levels[index + 1], cells[#plans - index] = cell, cell
  end
  return common.dialog { name = "Levels", title = "LEVELS", size = { 1040, 420 }, components = grid, cells }
end

function selection.screen(stage, figures)
  local buttons, locks, pages, portraits = {}, {}, {}, {}
  for number, hero in ipairs(heroes) do
    buttons[number], locks[number], portraits[number] = hero_button(hero, number)
    locks[number], pages[number] = locks[number] or false, ref("Unlock" .. hero.type)
  end
  local function balance(name, icon, color, x)
    return kit.chip { name = name,
      icon = icon, color = color, at = "top_right", offset = { x, -30 }, size = { 190, 56 },
    }
  end
  return kit.canvas { name = "SelectPlayerScreen", shown = false,
    PlayerSelection_FightM {
      PlayerNameTxt = ref "HeroName", Players = stage, Players_InSelction = figures, LockBtns = locks,
      PBtns = { buttons[BY_SLOT[1]], buttons[BY_SLOT[2]], buttons[BY_SLOT[3]] },
      Normal = plate("#3B5090", "#24345F"), HighLighted = plate("#29C5F6", "#1679C0"),
      PlayersVideoPanel = ref "PlayerRewardPanel", PlayerBgs = pages,
    },
    kit.top_bar { title = "FIGHT", on_back = act "home", balance = false },
    balance("SelectionCoins", "coin", "coin", -24), balance("SelectionDiamonds", "diamond", "select", -226),
    -- The arrows step through the heroes as well.
    kit.column { name = "Heroes", at = "left", offset = { 24, 0 }, UICharSelection { portraits = portraits }, buttons },
    kit.title { name = "HeroName", font = 54, at = "bottom", offset = { 0, 30 }, size = { 400, 70 } },
    kit.column { name = "Choices", at = "right", offset = { -24, 20 },
      kit.button { name = "OpenPowers",
        text = "POWERS", icon = "flash", color = "power", key = "P", on_click = act "PAbilitiesOn",
        kit.badge { name = "HeroClickIndicator", text = "!", at = "top_right", offset = { 10, 12 }, pulse = true },
      },
      kit.button { name = "OpenLevels", text = "LEVELS", icon = "view-grid", key = "L", on_click = show(ref "Levels") },
      kit.reward_button { name = "OpenCoinShop", text = "COINS", size = { 260, 72 }, on_click = act "ShopOn" },
      kit.button { name = "OpenMenu", text = "MENU", icon = "menu", key = "M", on_click = show(ref "FightMenu") },
    },
    kit.main_button { name = "Fight", text = "FIGHT", icon = "play", at = "bottom_right", offset = { -24, 24 },
      on_click = act "PlayGame",
    },
    level_grid(),
    menu.build(),
  }
end

local function unlock_page(hero, number)
  local claim = kit.main_button { name = "Claim", text = "FREE STEP", icon = "gift", at = "bottom_right" }
  local watch = kit.reward_button { name = "Watch", text = "NEXT STEP", size = { 300, 84 }, at = "bottom_right" }
  local hire = kit.main_button { name = "Hire", text = "HIRE", icon = "check", at = "bottom_right", shown = false }
  return kit.dialog {
    name = "Unlock" .. hero.type, shown = false, title = "UNLOCK " .. hero.title, color = hero.color,
    size = { 640, 400 },
    on_close = {}, -- The component binds all four buttons itself.
    components = PlayerUnlock_Ad {
      isFightMode = true, Pref = "PlayerFight", Number = tostring(number - 1), VideoCount = hero.adverts or 1,
      CurrentPlayer = hero.type, CounterTxt = ref "Steps/Label", Filler = ref "Steps/Fill",
      RewardBtn = watch, ClaimBtn = claim, Hirebtn = hire, CloseBtn = ref "Close", NoInternetPanel = ref "NoInternet",
    },
    kit.image { picture = common.portrait(hero), at = "left", size = { 240, 300 } },
    kit.paragraph {
      text = "Each win and each advert brings this hero a step closer.", color = "text", at = "top_right",
      offset = { 0, -16 }, size = { 320, 100 },
    },
    kit.bar { name = "Steps",
      color = "reward", fill = 0, text = "0%", at = "right", offset = { 0, -8 }, size = { 300, 38 },
    },
    claim, watch, hire,
  }
end

--- The holder of the heroes' unlock pages, and the pages.
function selection.unlock_panel()
  local pages = {}
  for number, hero in ipairs(heroes) do pages[number] = unlock_page(hero, number) end
  return kit.group { name = "PlayerRewardPanel", shown = false, pages }, pages
end

return selection
