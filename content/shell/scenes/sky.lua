-- The sky shop: the day is free, the night is bought once; the games are played under the one chosen.
local catalogue = require "shell.catalogue"
local clips = require "art.people.clips"
local common = require "shell.common"
local effects = require "art.effects"
local environment = require "art.environment"
local kit = require "ui.kit"
local music = require "art.music"
local sounds = require "art.sounds"
local stage = require "shell.stage"
local vehicles = require "art.vehicles"

local NIGHT_PRICE = 400
local CARD = { 250, 250 }
-- The shop opens on the free day, chosen and ready for use.
-- Each environment's card: its title, its icon, and the sky that the preview shows for it.
local ENVIRONMENTS = {
  { title = "DAY", subtitle = "Free", icon = "weather-sunny" },
  { title = "NIGHT", subtitle = "Lights out over the city", icon = "weather-night" },
}

local function shop(operation, argument) return call(ref "SkyShop", operation, argument) end

local function card(place, environment_entry)
  local index = place - 1
  return kit.group {
    name = environment_entry.title, size = CARD, enter = "pop", delay = index * 0.05,
    kit.card {
      name = "Card", title = environment_entry.title, subtitle = environment_entry.subtitle,
      icon = environment_entry.icon, size = CARD, sound = sounds.select, key = tostring(place),
      -- The day's sky comes back when the preview opens afresh; the night's is the preview's second sky.
      on_click = index == 0 and { hide(ref "Preview"), show(ref "Preview"), shop("CarCheck", 0) }
        or { call(ref "Preview", "Sk1"), shop("CarCheck", 1) },
    },
    kit.image {
      name = "Lock", color = "glass", at = "top_right", offset = { -16, -16 }, size = 56, radius = 28,
      kit.icon { icon = "lock", color = "coin", size = 34 },
    },
    kit.highlight { name = "Chosen", color = "coin", inset = { -8, -8, -8, -14 }, shown = index == 0 },
  }
end

-- What stands on the podium under the sky, one at a time.
local function preview_models()
  local robot = stage.figure("robot_1", clips.idle, { name = "Robot", at = { 0, 0 }, scale = 2.15 })
  local ambulance = stage.vehicle(catalogue.ambulances[1].build(), { 0, stage.TOP, 0 }, 40)
  local tank = stage.vehicle(vehicles.tank {}, { 0, stage.TOP, 0 }, -30)
  robot.shown, ambulance.shown, tank.shown = false, false, false
  return { robot, ambulance, tank }
end

local function preview()
  local models = preview_models()
  local rain = object {
    name = "Rain", shown = false,
    effects.rain { name = "NearRain", position = { 0, 9, -4 } },
    effects.rain { name = "SquareRain", position = { 0, 11, 14 } },
  }
  local skies = {}
  for place, name in ipairs { environment.SHOP_SKIES[1], environment.SHOP_SKIES[2], "rain" } do
    skies[place] = environment.skies[name]
  end
  return object {
    name = "Preview",
    Env_ACR { ACR = models, Syb_Mat = skies, Rain = rain },
    Env_On { Obj = ref "Screens/Shop" },
    models, rain,
  }
end

local cards = {}
for place, entry in ipairs(ENVIRONMENTS) do cards[place] = card(place, entry) end

local panel = kit.group {
  name = "Shop",
  kit.column { name = "Cards", at = "left", offset = { 32, -20 }, gap = 28, cards },
  kit.icon_button {
    name = "NextModel", icon = "autorenew", caption = "NEXT VIEW", at = "bottom", offset = { 0, 40 },
    on_click = call(ref "Preview", "ACR_On"),
  },
  common.main_button { name = "Select", text = "USE IT", icon = "check", on_click = shop "Env_Selected" },
  kit.main_button {
    name = "Buy", text = "", icon = "coin", shown = false, at = "bottom_right", offset = { -24, 24 },
    on_click = shop "buy_Env",
    kit.hud_text { name = "Caption", text = "BUY FOR", font = 20, inset = { 70, 6, 16, 52 } },
    kit.hud_text { name = "Price", font = 36, inset = { 70, 30, 16, 6 } },
  },
  kit.toast { name = "LowCash", text = "Not enough coins", shown = false, audio.Source { clip = sounds.denied } },
}

return scene {
  common.objects { music = music.menu },
  object {
    name = "SkyShop",
    EnvSel {
      Back_Scene = "MainMenu", Next_Scene = "Mode",
      Env_Seletor = { ref "DAY/Chosen", ref "NIGHT/Chosen" }, Env_Lock = { ref "DAY/Lock", ref "NIGHT/Lock" },
      prices = { 0, NIGHT_PRICE }, Selectbtn = ref "Select", LowCashText = ref "LowCash", CarsBuy = ref "Buy",
      cash = ref "BalanceText", CashRequired = ref "Price", Firework = ref "Firework",
    },
  },
  stage.set {},
  preview(),
  effects.firework {
    scale = 0.4, shown = false, position = { 0, 3, 1 },
    audio.Source { clip = sounds.purchase },
    effects.confetti {},
  },
  kit.canvas {
    name = "Screens",
    common.top_bar { title = "CHOOSE A SKY", on_back = shop "Back_P2M" },
    panel,
  },
}
