-- The open world. The managers come first, as all else reads them when it is enabled.
local bench = require "openworld.bench"
local body = require "openworld.hero.body"
local chats = require "openworld.ui.chats"
local common = require "shell.common"
local controllers = require "openworld.controllers"
local controls = require "openworld.ui.controls"
local driving = require "openworld.vehicles"
local drop = require "openworld.drop"
local environment = require "art.environment"
local hud = require "openworld.ui.hud"
local kit = require "ui.kit"
local maps = require "openworld.maps"
local music = require "art.music"
local panels = require "openworld.ui.panels"
local police = require "openworld.police"
local practice = require "openworld.practice"
local story = require "openworld.story"
local town = require "openworld.town"
local townsfolk = require "openworld.people"

for _, water in ipairs(town.water) do table.insert(water, Just_Fail { Tag = "Player", Name = "Hero" }) end

local ground_light = environment.outdoors { name = "GroundLight", haze = { 60, 260 } }
ground_light.shown = false

local function pause_button()
  return kit.pause_button {
    on_click = { call(ref "Scene", "Btn_Pause_Check", true), call(ref "Health", "Btn_Pause_Wala", true) },
  }
end

local function play_screen()
  return kit.canvas {
    name = "Hud",
    kit.group {
      name = "Overlay",
      kit.group { name = "Play", shown = false, kit.look_pad {}, controls.on_foot(), hud.status() },
      pause_button(),
    },
  }
end

return scene {
  common.objects { music = music.open_world },
  controllers.objects(driving.callable),
  driving.managers(townsfolk.crowd),
  police(),
  practice.bag(),
  bench.objects(),
  story.objects(),
  environment.outdoors { name = "AirLight", haze = { 170, 620 }, chosen_sky = true },
  ground_light,
  town.object,
  drop.objects(),
  body.hero(),
  body.camera(),
  body.landing_mark(),
  maps.objects(),
  play_screen(),
  driving.ui(),
  hud.big_map(),
  panels.objects(driving.callable, chats()),
}
