-- Loading panels: those between the menus, and the bar inside a level.
local common = require "shell.common"
local kit = require "ui.kit"
local logo = require "shell.logo"
local palette = require "art.palette"

local loading = {}

local MENU_SPEED, GAME_SPEED = 660, 200 -- of 20000 a frame
local BREAK_SECONDS = 1.2 -- that a loading panel announces its interstitial before it shows
local LEVEL_SPEED = 0.02 -- of 1 a frame
local DEMANDS = { home = 0, next = 1, restart = 2, resume = 3 }
local LEVEL_BARS = { rescue = Loading_Panel, city = Loading_Panelnew }

local TIPS = {
  "Tip: A new gift waits on the main menu every day",
  "Tip: Coins from every mode go into the same purse",
  "Tip: Try a locked hero or vehicle before you buy it",
  "Tip: Drag a model on the podium to turn it round",
}

--- A hidden full-screen panel whose `bar` (a loading bar's constructor) gets `fields`, its slider and its text.
-- Options: name, bar, fields, title, picture, color, tips, adverts, and extras, further parts of the panel.
function loading.panel(options)
  local progress = kit.progress { size = { 600, 40 }, at = "bottom", offset = { 0, 110 }, text = "0%" }
  local tip = kit.paragraph { name = "Tip", at = "bottom", offset = { 0, 40 }, size = { 620, 56 } }
  local fields = options.fields
  fields.slider, fields.displayText = progress, ref "Progress/Label"
  local size = options.picture and 380 or 260
  return kit.canvas {
    name = options.name, shown = false, order = common.order.loading,
    options.bar(fields),
    ShowTip { text = tip, tips = options.tips },
    options.adverts and newAD_Call { Loading = true },
    logo.backdrop(100, options.color and palette.darker(options.color, 0.35)),
    kit.image {
      name = "Picture", picture = options.picture or logo.emblem, size = size, offset = { 0, 100 },
      enter = "pop", pulse = { bob = { 0, 6 }, period = 2 },
    },
    kit.title { text = options.title or "LOADING", at = "bottom", offset = { 0, 170 }, size = { 600, 60 } },
    progress, tip, options.extras,
  }
end

--- A hidden full-screen panel that loads `next_scene` a fixed time after it shows, with a spinner in the place of a bar.
--- `look` has a title, a picture and a color, as the entries of shell.modes do.
function loading.timed(name, next_scene, look)
  local tip = kit.paragraph { name = "Tip", at = "bottom", offset = { 0, 40 }, size = { 620, 56 } }
  return kit.canvas {
    name = name, shown = false, order = common.order.loading,
    Loading { Next_Scene = next_scene },
    ShowTip { text = tip, tips = TIPS },
    logo.backdrop(100, palette.darker(look.color, 0.35)),
    kit.image {
      name = "Picture", picture = look.picture, size = 380, offset = { 0, 100 },
      enter = "pop", pulse = { bob = { 0, 6 }, period = 2 },
    },
    kit.title { text = look.title, at = "bottom", offset = { 0, 170 }, size = { 600, 60 } },
    kit.spinner { size = 56, color = "main", at = "bottom", offset = { 0, 102 } },
    tip,
  }
end

--- A short bar on the way to another menu, with further parts of the panel if need be.
function loading.to_menu(name, next_scene, extras)
  return loading.panel {
    name = name, bar = Loading_Bar, fields = { Speed = MENU_SPEED, Next_Scene = next_scene }, tips = TIPS,
    extras = extras,
  }
end

--- A strip that announces the interstitial at the end of an advert break, with the break `component` that shows it
--- (given `Break` here); it goes with its panel. The pair goes among a loading panel's extras.
function loading.advert_break(component)
  local notice = kit.panel {
    name = "AdvertBreak", shown = false, color = "glass", blocks = false, at = "top", offset = { 0, -76 },
    size = { 560, 48 }, enter = "top",
    kit.text { text = "AN ADVERT FOLLOWS IN A MOMENT", font = 24, color = "text" },
  }
  component.Break, component.time = notice, BREAK_SECONDS
  return { object { name = "Break", component, Ondisableloadingnative { native = notice } }, notice }
end

--- The bar that opens a game, after an advert break in which its tip gives way to the advert. `look` has a title, a
--- picture and a color, as the entries of shell.modes do.
function loading.to_game(name, next_scene, look, tips)
  return loading.panel {
    name = name, bar = Loading_Bar, fields = { Speed = GAME_SPEED, Next_Scene = next_scene },
    title = look.title, picture = look.picture, color = look.color, tips = tips, adverts = true,
    extras = loading.advert_break(Int_F_S_Ads { TV_AD = true, F_S_Check = true, AD_M = ref "Tip" }),
  }
end

--- The bar "LevelLoading" of the scene of the game "rescue" or "city".
function loading.in_level(game)
  return loading.panel {
    name = "LevelLoading", bar = LEVEL_BARS[game], fields = { Speed = LEVEL_SPEED, This_P = ref "LevelLoading" },
    tips = game == "city" and TIPS or nil,
  }
end

--- The bindings of a button that asks that bar for "home", "next", "restart" or "resume".
function loading.request(demand)
  return { call(ref "LevelLoading", "Need", DEMANDS[demand]), show(ref "LevelLoading") }
end

loading.TIPS = TIPS

return loading
