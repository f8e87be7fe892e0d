-- The panels of a level: its mission, the pause, the loss and the statistics of a win.
local gallery = require "art.mechs.gallery"
local kit = require "ui.kit"
local loading = require "shell.loading"

local panels = {}

local GAME = ref "Controller"
local ADVERT_SECONDS, MOVE_ON_SECONDS = 1.2, 1.5 -- from the pause to its interstitial, and to the results

--- The pictures of the first six missions.
panels.MISSIONS = { "hero", "car", "car", "tank", "dino", "monster" }

--- Each statistic: the controller's field, its caption and its icon.
panels.STATISTICS = {
  { "TotalScore", "SCORE", "star" }, { "CoinsText", "COINS", "coin" },
  { "TotalKills", "TOTAL KILLS", "target" }, { "RobotDestroyed", "ROBOTS", "human" },
  { "HeliDestroyed", "HELICOPTERS", "fan" }, { "EnemyVehicleDestroyed", "RAIDER CARS", "car" },
  { "TrafficVehiclesDestroyed", "TRAFFIC", "taxi" }, { "HoopsCollectedText", "HOOPS", "checkbox-blank-circle-outline" },
}

local function mission()
  local stage = {
    name = "Stage", color = "select", at = "left", size = 230, radius = 20, image = { gradientTo = "#48508C" },
  }
  for index, form in ipairs(panels.MISSIONS) do
    stage[index] = kit.image {
      name = "Mission" .. index, picture = gallery.picture(form), shown = false,
      form == "hero" and SuitPicture { Pictures = gallery.suit_pictures() } or false,
    }
  end
  return kit.dialog {
    name = "MissionPanel", shown = false, title = "MISSION", color = "main", size = { 780, 450 },
    buttons = {
      kit.main_button {
        name = "Play", text = "PLAY", icon = "play",
        on_click = { call(GAME, "Btn_Mission_Play"), call(ref "Supplies", "ActiveThisAfterTime", ref "SupplyDrop") },
      },
    },
    kit.image(stage),
    kit.paragraph { name = "Goal", font = 32, color = "text", inset = { 254, 10, 0, 90 } },
    kit.paragraph { text = "Robots, gunships, cars\nand hoops all count.", inset = { 254, 160, 0, 10 } },
  }
end

--- The coins in the purse, which the pause shows.
local function balance()
  return kit.chip {
    name = "PauseBalance", color = "coin", at = "top", offset = { 0, -70 }, size = { 220, 52 }, font = 26,
    shown = false, coinscollection { cash = ref "PauseBalance/Value" },
  }
end

local function pause()
  return kit.pause_dialog {
    name = "PausePanel", text = "The raiders will wait for you.",
    components = { newAD_Call { Pause = true }, OnOffObjects { objects = { ref "PauseBalance" } } },
    on_home = call(GAME, "home_PP"), on_restart = call(GAME, "restart_PP"), on_resume = call(GAME, "ResumeGame"),
  }
end

local function failure()
  return kit.fail_dialog {
    name = "FailPanel", text = "The city still needs its hero.",
    components = {
      newAD_Call { Pause = true }, OffObjects { objects = { ref "Battle", ref "Offers", ref "Controls" } },
    },
    on_home = call(GAME, "home_FP"), on_retry = loading.request "restart",
  }
end

local function statistic(field, caption, icon)
  return kit.panel {
    name = field, color = "panel", blocks = false, size = { 330, 58 },
    kit.symbol { icon = icon, color = "select", at = "left", offset = { 12, 0 }, size = 36 },
    kit.text {
      name = "Caption", text = caption, font = 20, color = "quiet", align = "left", inset = { 58, 0, 110, 0 },
    },
    kit.text { name = "Count", text = "0", font = 28, align = "right", inset = { 210, 0, 16, 0 } },
  }
end

local function victory()
  local grid = { name = "Statistics", cell = { 330, 58 }, columns = 2, gap = 12 }
  local counted = {}
  for index, entry in ipairs(panels.STATISTICS) do
    grid[index] = statistic(table.unpack(entry))
    counted[index] = ref(entry[1])
  end
  -- The counts come in one after another.
  table.insert(grid, Btn_Im_On { Timer = 0.12, All = counted })
  return kit.dialog {
    name = "VictoryPanel", shown = false, title = "CITY SAVED", color = "reward", size = { 740, 480 },
    buttons = {
      kit.reward_button {
        name = "DoubleCoins", text = "COINS x2", size = { 270, 84 }, on_click = call(GAME, "Btn_2x_Coin"),
      },
      kit.main_button {
        name = "Continue", text = "CONTINUE", size = { 290, 84 },
        on_click = { hide(ref "VictoryPanel"), show(ref "AdvertPause") },
      },
    },
    kit.grid(grid),
  }
end

-- A moment between the victory and the results, in which an interstitial shows; offline the results come at once.
local function advert_pause()
  return kit.cover {
    name = "AdvertPause", shown = false, enter = "fade",
    Load_RewardVq {
      Timer = ADVERT_SECONDS, tIme = MOVE_ON_SECONDS, This_P = ref "AdvertPause", Next_P = ref "LevelComplete",
    },
    kit.spinner { size = 64, color = "main", offset = { 0, 30 } },
    kit.title { text = "AN ADVERT FOLLOWS IN A MOMENT", font = 34, size = { 640, 50 }, offset = { 0, -40 } },
  }
end

function panels.canvas()
  return kit.canvas {
    name = "Panels", order = 100, mission(), pause(), balance(), failure(), victory(), advert_pause(),
  }
end

return panels
