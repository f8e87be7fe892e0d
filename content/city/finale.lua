-- The shot that follows a win: the hero and his forms on parade at the plaza, under fireworks.
local cameras = require "city.forms.cameras"
local clip = require "art.animation.clip"
local clips = require "art.people.clips"
local dinosaur = require "art.mechs.dinosaur"
local effects = require "art.effects"
local gallery = require "art.mechs.gallery"
local livery = require "art.mechs.livery"
local monster = require "art.mechs.monster"
local people = require "art.people"
local palette = require "art.palette"
local sounds = require "art.sounds"
local vehicles = require "art.vehicles"

local function playing(played) return anim.ClipPlayer { clips = { played } } end

local function parading(form, position, yaw, played)
  return gallery.model(form, { position = position, rotation = { 0, yaw, 0 }, played and playing(played) or false })
end

--- The cars that may stand parked at the kerb behind the parade, by number.
local PARKED_CARS = {
  { "taxi" }, { "saloon", palette.coral }, { "van", palette.lilac }, { "hatchback", palette.sky },
}

--- A parked car, `number` of the four, at the kerb behind the parade.
local function parked(name, number, position, yaw)
  local spot = object { name = name, position = position, rotation = { 0, yaw, 0 } }
  local fields = { num = number }
  for index, car in ipairs(PARKED_CARS) do
    local body = vehicles[car[1]] { color = car[2] }
    fields["c" .. index] = ref(name .. "Car" .. index)
    table.insert(spot, object { name = name .. "Car" .. index, shown = false, body.object })
  end
  table.insert(spot, acT_car(fields))
  return spot
end

local dolly = clip.new {
  name = "Dolly",
  { 0, { Crane = { 0, 205, 0 }, ["Lens:position"] = { 0, 1.2, -3 }, Lens = -4 } },
  { 3, { Crane = { 0, 176, 0 }, ["Lens:position"] = { 0, 2, -7.5 }, Lens = -6 }, "out" },
}

return function()
  local hero = people.figure(livery.HERO_LOOK, { playing(clips.cheer) })
  table.insert(hero, z_Spdy_Chg { SMR_Muti = livery.painted(hero), mat = livery.skins })
  return {
    -- The dolly moves the camera; it keeps the hero in the middle of the picture.
    object {
      name = "Shot", playing(dolly),
      object { name = "Crane", cameras.lens { TransformationCinematicCamera { target = ref "Focus" } } },
    },
    object { name = "Focus", position = { 0, 1.3, 0 } },
    hero,
    parading("car", { 3.6, 0, -1.5 }, -25), parading("tank", { -4.4, 0, -3 }, 25),
    parading("dino", { 2.8, 0, -8 }, -38, dinosaur.stand), parading("monster", { -3, 0, -9.5 }, 12, monster.idle),
    parading("flying_car", { -5, 6, -7 }, 30),
    parked("ParkedLeft", 2, { -9, 0, -15 }, 80), parked("ParkedRight", 4, { 9.5, 0, -13 }, -100),
    effects.firework { position = { 6, 11, -14 }, scale = 1.6 },
    effects.firework { position = { -7, 13, -18 }, scale = 1.6, emitter = { delay = 0.45 } },
    effects.confetti { position = { 0, 1, -1 } },
    object { name = "Bangs", audio.Source { clip = sounds.firework } },
  }
end
