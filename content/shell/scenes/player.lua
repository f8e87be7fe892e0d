-- The player panel: the chosen mode's vehicles and heroes.
local catalogue = require "shell.catalogue"
local clips = require "art.people.clips"
local coin_shop = require "shell.player.coin_shop"
local common = require "shell.common"
local heroes = require "shell.player.heroes"
local loading = require "shell.loading"
local modes = require "shell.modes"
local kit = require "ui.kit"
local music = require "art.music"
local promotion = require "shell.menu.promotion"
local shop = require "shell.player.shop"
local stage = require "shell.stage"

local EXTRAS_ORDER = 10 -- above the pages' own controls, so that the coin shop covers them

local parts = {}
for _, field in ipairs { "R_Load", "S_Load", "T_Load", "F_Load", "P_Load" } do
  parts[field] = loading.to_menu(field, "Level")
end

local to_heroes = call(ref "Chooser", "S_This_Amb_car")

parts.R_Amb = shop.vehicles {
  name = "AmbulanceShop", title = "AMBULANCES", class = Cars_Selection, items = catalogue.ambulances,
  trial = { Ambulance = true }, on_select = to_heroes,
}
parts.R_Car = shop.vehicles {
  name = "StuntCarShop", title = "STUNT CARS", class = Stunts_CarSelection, items = catalogue.stunt_cars,
  trial = { Car = true }, on_select = to_heroes,
}
-- The garage's play button hides the garage behind the bar to the level screen.
parts.P_Spi = shop.vehicles {
  name = "PuzzleCarShop", title = "YOUR GARAGE", class = Stunts_CarSelection, items = catalogue.puzzle_cars,
  fields = { Puzzel = true }, trial = { Car = true, Puzzel = true },
  on_select = call(ref "PuzzleCarShop", "Play_Btn"),
  extras = CheckForSelectionCar { Select = ref "PuzzleCarShop/Controls", Loading = parts.P_Load },
}
-- The rescuer's play button, too, hides the chooser behind the bar to the level screen.
parts.R_Spi = heroes.shop(
  call(ref "HeroShop", "Play_Btn"),
  CheckForSelectionAmbo { Select = ref "HeroShop/Controls", Loading = parts.R_Load }
)
parts.S_Spi = heroes.suits("ShootPreview", modes.shoot, clips.guard, show(parts.S_Load))
parts.T_Spi = heroes.suits("TransformPreview", modes.transform, clips.hover, show(parts.T_Load))
parts.F_Spi = heroes.fight(modes.fight, show(parts.F_Load))

local fields, objects = { Next_Scene = "Level", Back_Scene = "Mode", This_Scene = "Player" }, {}
for field, part in pairs(parts) do
  fields[field] = part
  table.insert(objects, part)
end

return scene {
  common.objects { music = music.menu, adverts = { HowToSelet = true, Load_Rew = true } },
  object { name = "Chooser", How_To_Select(fields), First_Time_Hand { Off_FT_InGamePlay = true } },
  stage.set {},
  objects,
  kit.canvas {
    name = "Extras", order = EXTRAS_ORDER,
    promotion.icon { at = "top_right", offset = { -30, -128 } },
    coin_shop.button { at = "top_right", offset = { -246, -26 } },
    coin_shop.panel(),
  },
}
