-- The page of a selection shop: models on the podium, browsed, bought, tried and selected.
local common = require "shell.common"
local effects = require "art.effects"
local kit = require "ui.kit"
local lists = require "art.lists"
local sounds = require "art.sounds"
local stage = require "shell.stage"

local shop = {}

local TRIAL_DELAY = 1

--- The plate under the podium that names a model. It goes under the model's object, and so comes and goes with it.
function shop.name_plate(name, caption)
  return kit.canvas {
    name = "NamePlate",
    kit.panel {
      blocks = false, at = "bottom", offset = { 0, 24 }, size = { 380, 88 }, enter = "pop",
      kit.title { text = name, font = 38, inset = { 16, 6, 16, 32 } },
      kit.paragraph { text = caption, font = 20, inset = { 16, 54, 16, 8 } },
    },
  }
end

local function arrow(name, side, offset, on_click, keys)
  return kit.icon_button {
    name = name, icon = "chevron-" .. side, size = 92, round = true, color = "select", offset = { offset, 0 },
    key = keys, sound = sounds.whoosh, on_click = on_click,
  }
end

local function controls(options, act)
  return kit.canvas {
    name = "Controls", order = 1,
    kit.top_bar { title = options.title, on_back = call(ref "Chooser", "S_Back") },
    arrow("Previous", "left", -420, act "PreviousModleBtn", { "Left", "A" }),
    arrow("Next", "right", 420, act "NextModleBtn", { "Right", "D" }),
    kit.image {
      name = "Padlock", color = "glass", offset = { 250, 110 }, size = 92, radius = 46, enter = "pop",
      kit.icon { icon = "lock", color = "coin", size = 56 },
    },
    common.doubling_button(act "Get_Coins"),
    common.main_button {
      name = "Select", text = "SELECT", icon = "check", on_click = { act "Cars_Selected", options.on_select },
    },
    kit.main_button {
      name = "Buy", text = "", icon = "coin", at = "bottom_right", offset = { -24, 24 }, on_click = act "buy_Cars",
      kit.hud_text { name = "Caption", text = "BUY FOR", font = 20, inset = { 70, 6, 16, 52 } },
      kit.hud_text { name = "Price", font = 36, inset = { 70, 30, 16, 6 } },
    },
    kit.reward_button {
      name = "Try", text = "TRY ONCE", at = "bottom_right", offset = { -24, 130 }, on_click = act "Btn_Try_This",
    },
    kit.toast { name = "LowCash", text = "Not enough coins", shown = false, audio.Source { clip = sounds.denied } },
  }
end

--- A hidden page. Options: name, title, items (entries of shell.catalogue), models, spin, class and fields (of the
--- shop), trial (flags of Trythis_Player), on_select, extras.
function shop.page(options)
  local function act(operation) return call(ref(options.name), operation) end
  local prices = {}
  for place, item in ipairs(options.items) do prices[place] = item.price end
  return object {
    name = options.name, shown = false,
    options.class(lists.with({
      Cars_Model = options.models, prices = prices, CarsBuy = ref "Buy", Selectbtn = ref "Select",
      LockImage = ref "Padlock", LowCashText = ref "LowCash", cash = ref "BalanceText", CashRequired = ref "Price",
      Firework = ref "Firework", Get_2x = true, Get2X_T = ref "Try",
    }, options.fields)),
    Trythis_Player(lists.with({
      Code = ref(options.name), tiMe = TRIAL_DELAY, This_Scene = "Player", Next_Scene = "Level",
    }, options.trial)),
    stage.turntable(options.models, options.spin),
    object {
      name = "Firework", shown = false, position = { 0, 3, 1 },
      audio.Source { clip = sounds.purchase },
      effects.confetti {},
      effects.firework { scale = 0.4 },
    },
    controls(options, act),
    options.extras,
  }
end

--- The page of a shop of vehicles.
function shop.vehicles(options)
  options.models, options.spin = {}, 18
  for place, item in ipairs(options.items) do
    local vehicle = item.build()
    options.models[place] = object {
      name = item.name, shown = false, position = { 0, stage.TOP, 0 }, rotation = { 0, 130, 0 },
      scale = math.min(6 / vehicle.size[3], 1.35),
      vehicle.object,
      shop.name_plate(item.name, ("%d of %d"):format(place, #options.items)),
    }
  end
  return shop.page(options)
end

return shop
