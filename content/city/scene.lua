-- The scene "GamePlay", in which all levels of Shoot and Transform are played. See docs/city-game.md.
local beasts = require "city.forms.beasts"
local cameras = require "city.forms.cameras"
local common = require "shell.common"
local controller = require "city.controller"
local controls = require "city.ui.controls"
local enemies = require "city.enemies"
local environment = require "art.environment"
local hero = require "city.forms.hero"
local hud = require "city.ui.hud"
local lessons = require "city.ui.lessons"
local level_end = require "shell.level_end"
local loading = require "shell.loading"
local minimap = require "city.minimap"
local music = require "art.music"
local offers = require "city.ui.offers"
local panels = require "city.ui.panels"
local roadside = require "city.roadside"
local town = require "city.town"
local vehicles = require "city.forms.vehicles"

local battle, pooled_enemies = enemies.battle()
local plaza = town.block(3, 3).center

return scene {
  common.objects { music = music.city },
  controller(), offers.managers(),
  environment.outdoors { haze = { 70, 260 }, shadow_distance = 55, chosen_sky = true },
  town.object, town.ground(), town.prizes(), roadside(), battle,

  hero.object(pooled_enemies), vehicles.car(), vehicles.tank(), vehicles.flying_car(), vehicles.helicopter(),
  beasts.dinosaur(), beasts.monster(),
  object {
    name = "Cameras",
    hero.camera(), cameras.orbit("MonsterCamera", "Makkdi/Looks/Shell/Crawler/UpperBody", {
      defaultDistance = 10, height = 3.4, minYaw = 0, maxYaw = 0,
    }, 20),
    cameras.chase("CarCamera", "CarRun", 7.8, 3.5), cameras.chase("TankCamera", "Tank", 9.5, 4.6),
    cameras.walking("DinoCamera", "Dino", {
      pivotOffset = { 0, 5.2, 0 }, camOffset = { 3, 0, -11.5 }, LookOffset = { -11, 0, 0 }, minVerticalAngle = -40,
    }),
    cameras.trailing("FlyingCarCamera", "CarFly", 8), cameras.trailing("HelicopterCamera", "Helicoper", 13),
  },
  minimap.objects(),
  object {
    name = "Finale", shown = false, position = { plaza[1] - 27, 0, plaza[3] - 6 }, rotation = { 0, 180, 0 },
    content.Deferred { module = "city.finale" },
  },

  controls.all(), hud.canvas(), offers.canvas(), lessons(), panels.canvas(),
  level_end.panels { game = "city", on_home = call(ref "Controller", "home_CP") },
  loading.in_level "city",
}
