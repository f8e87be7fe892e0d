-- The pages of the player panel that show heroes.
local catalogue = require "shell.catalogue"
local clips = require "art.people.clips"
local common = require "shell.common"
local dinosaur = require "art.mechs.dinosaur"
local gallery = require "art.mechs.gallery"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local model = require "art.model"
local monster = require "art.mechs.monster"
local palette = require "art.palette"
local pictures = require "shell.pictures"
local raiders = require "art.mechs.raiders"
local shapes = require "art.shapes"
local shop = require "shell.player.shop"
local stage = require "shell.stage"

local heroes = {}

-- What each of the shop's steps plays, under the name by which Robo_Ani asks for it, and the colour of its marker.
local STEPS = {
  { "cp0", clips.idle, palette.orange }, { "cp1", clips.guard, palette.teal },
  { "cp12", clips.wave, palette.yellow }, { "cp10", clips.dance, palette.purple },
  { "cp3", clips.cheer, palette.red }, { "cp7", clips.hover, palette.cyan },
  { "cp5", clips.aim, palette.gold }, { "cp2", clips.talk, palette.crimson },
}

local function step_parts()
  local graphs, dots, markers = {}, {}, {}
  for index, step in ipairs(STEPS) do
    local name, clip, color = table.unpack(step)
    graphs[index] = graph.new { name = name, { "Pose", clip } }
    dots[index] = kit.image {
      name = "Step" .. index, color = "glass", size = 18, radius = 9,
      kit.image { name = "Light", color = "coin", radius = 9 },
      kit.highlight { color = "coin", inset = -7, radius = 16 },
    }
    markers[index] = model.part {
      name = "Marker" .. index, shown = false, position = { 0, stage.TOP, 0 }, shadow = false,
      mesh = shapes.torus { radius = 1.5, thickness = 0.09, sides = 28, rings = 4, color = color, glow = 1 },
    }
  end
  return graphs, dots, markers
end

--- The shop of the rescue scene's heroes, with `extras` on its page.
function heroes.shop(on_select, extras)
  local models, by_kind = {}, { Robot = {}, Spider = {} }
  for number, hero in ipairs(catalogue.heroes) do
    models[number] = stage.figure(hero.look, clips.idle, {
      name = hero.name, shown = false, scale = 2.1,
      myRS { [hero.kind] = true, number = number },
      shop.name_plate(hero.name, hero.kind == "Robot" and "Rescue robot" or "Spider hero"),
    })
    table.insert(by_kind[hero.kind], models[number])
  end
  local graphs, dots, markers = step_parts()
  return shop.page {
    name = "HeroShop", title = "CHOOSE A HERO", class = Robo_Selection, items = catalogue.heroes, models = models,
    fields = { Diff = true, _Ui = ref "Controls" }, trial = { Robot_Spider = true }, on_select = on_select,
    extras = {
      extras,
      Robo_Ani { Robot_Spider = models, Btn = dots, abcd = graphs },
      Robo_Pos { Robot = by_kind.Robot, Spider = by_kind.Spider, Position = markers },
      markers,
      kit.canvas {
        name = "Steps",
        kit.row { at = "bottom", offset = { 0, 128 }, dots },
        -- Says whether the hero on show is a robot or a spider hero.
        kit.image {
          name = "Kind", at = "bottom", offset = { -232, 44 }, size = 52,
          RS_Tit { R = kit.icon_picture "android", S = kit.icon_picture "bug" },
        },
      },
    },
  }
end

local TYPING_SECONDS = 0.03 -- a letter of a typed briefing

-- The mode's text, typed letter by letter when `typed`, with a tick once it is all there.
local function about(mode, typed)
  local inset = { 22, 74, 22, 16 }
  if not typed then
    return kit.paragraph { text = mode.about, color = "text", align = "left", valign = "top", inset = inset }
  end
  return {
    kit.paragraph { name = "Whole", shown = false, text = mode.about, inset = inset },
    kit.paragraph {
      name = "Typed", color = "text", align = "left", valign = "top", inset = inset,
      texttype { _Typing = mode.about, _Speed = TYPING_SECONDS, _Text_Typ = ref "Typed", _Text_Org = ref "Whole",
        _Accept = ref "Read" },
    },
    kit.icon { name = "Read", icon = "check-circle", color = "reward", shown = false, at = "bottom_right",
      offset = { -12, 12 }, size = 36 },
  }
end

local function briefing(mode, title, on_next, extras, typed)
  return kit.canvas {
    name = "Controls", order = 1,
    common.top_bar { title = title, on_back = call(ref "Chooser", "S_Back") },
    kit.panel {
      name = "Briefing", at = "left", offset = { 24, 10 }, size = { 310, 240 }, enter = "left",
      kit.title { text = mode.title, font = 36, color = mode.color, align = "left", inset = { 22, 16, 22, 174 } },
      about(mode, typed),
    },
    common.main_button { name = "Select", text = "NEXT", on_click = on_next },
    extras,
  }
end

local function behind(position, yaw, scale, shape)
  return object { name = "Company", position = position, rotation = { 0, 180 + yaw, 0 }, scale = scale, shape }
end

local function playing(clip) return anim.ClipPlayer { clips = { clip } } end

--- What stands behind the hero, by mode: his enemies, or his other forms.
local COMPANY = {
  shoot = function()
    return {
      behind({ -3.2, 0, 6 }, -15, 1.4, raiders.robot { playing(clips.aim) }),
      behind({ 3.2, 0, 6 }, 15, 1.4, raiders.robot { playing(clips.guard) }),
      behind({ 2.6, 4.6, 11 }, 30, 0.7, raiders.gunship().object),
    }
  end,
  -- The monster and the robot car are the previews that tell the city game which of its forms the player saw.
  transform = function()
    local monster_place = { 3.4, 0, 5.5 }
    local spider_monster = behind(monster_place, 20, 0.75, gallery.model("monster", { playing(monster.idle) }))
    table.insert(spider_monster, myMonsterSelection { num = "Makkdi", pos = monster_place })
    local robot_car = behind({ -4.7, 0, -0.4 }, -50, 0.5, gallery.model "car")
    return {
      behind({ -1.6, 0, 8.5 }, 38, 1.25, gallery.model("dino", { playing(dinosaur.stand) })),
      object { name = "Monsters", myMonster { monster = { spider_monster } }, spider_monster },
      behind({ 3.2, 4.4, 9 }, 30, 0.7, gallery.model "flying_car"),
      object { name = "RobotCars", myRoboCar { RobotCar = { robot_car } }, robot_car },
      behind({ 4.7, 0, -0.4 }, 50, 0.4, gallery.model "tank"),
    }
  end,
}

--- The choice of the city hero's suit, for Shoot or Transform.
function heroes.suits(name, mode, clip, on_next)
  local models, frames, cards = {}, {}, {}
  for place, suit in ipairs(catalogue.suits) do
    frames[place] = kit.highlight { color = "coin", inset = { -6, -6, -6, -11 }, shown = false }
    models[place] = stage.figure(suit.look, clip, {
      name = suit.name, shown = place == 1, scale = 2.1, yaw = 15,
      z_Spdy_How { Spider_Texture = place - 1 },
      OnOffObjects { objects = { frames[place] } },
      shop.name_plate(suit.name, "Spider hero"),
    })
  end
  for place, suit in ipairs(catalogue.suits) do
    local choose = {}
    for other, figure in ipairs(models) do choose[other] = other == place and show(figure) or hide(figure) end
    cards[place] = kit.button {
      name = "Suit" .. place, size = { 140, 140 }, key = tostring(place), on_click = choose,
      kit.image { name = "Picture", picture = pictures.portrait(suit.look), inset = 4, radius = 14 },
      frames[place],
    }
  end
  local grid = kit.grid { name = "Suits", at = "right", offset = { -24, 10 }, cell = { 140, 140 }, columns = 2, cards }
  return object {
    name = name, shown = false,
    stage.turntable(models, nil, TouchRot { rotSpeed = 5 }), COMPANY[mode.id](), briefing(mode, "CHOOSE A SUIT", on_next, grid),
  }
end

--- A taste of the fight mode, which has its own choice of heroes.
function heroes.fight(mode, on_next)
  return object {
    name = "FightPreview", shown = false,
    stage.turntable {
      stage.figure("sword_hero", clips.guard, { at = { -1.9, 0.4 }, yaw = -20, scale = 1.9 }),
      stage.figure("spider_1", clips.guard, { at = { 0, -0.9 } }),
      stage.figure("strong_hero", clips.guard, { at = { 2.1, 0.6 }, yaw = 20, scale = 1.8 }),
    },
    briefing(mode, "GET READY", on_next, nil, true),
  }
end

return heroes
