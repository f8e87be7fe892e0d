--- A tiger eats rotten meat and lies down.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local ranger = require "rescue.films.kit.ranger"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local MEAT = { 1.5, 0, 0 }
local FOUND = 24

local function thicket()
  local hedge = { from = -22, to = 8, step = 3, bush_every = 2, depth = 5, rows = 4, gap = 0.6 }
  return sets.forest_hedge({ -24, 9, -12, 5 }, hedge)
end

return function()
  local stars = things.dizzy_stars { position = { 0, 1, 1.1 } }
  cast.spin(stars, { 0, 360, 0 }, 1)
  local chest = object { name = "Chest", position = { 0, 0.8, 0 } }
  local tiger = cast.animal("tiger", { at = { -17, 0 }, chest,
    clips = { "Walk", "Run", "Attack Paw", "Attack", "Eating", "Start  Rest" },
    moves = { { 12, { -5.5, 0 } }, { 13, { 0, 0 } }, { FOUND }, { FOUND + 1, "Injured" } },
    cast.cues { { 12, sounds.roar }, { 21, sounds.growl }, { 21.5, stars } },
  })
  local finder = cast.caller(ranger, { at = { -2.4, 1 }, face = 135, tempo = 0.7 })
  local meat = things.meat { name = "Meat", position = MEAT, rotation = { 0, 30, 0 } }
  local reek = effects.dust_trail { position = { MEAT[1], 0.4, 0 }, scale = 0.5, color = palette.lime }
  return {
    set = thicket(), call = AttendCall_TigeriLL,
    caller = "RANGER", report = "One of our tigers has eaten rotten meat. It is too weak to stand!",
    reply = "It needs the animal hospital. I am on my way.",
    director = CutSceneTigeriLL {
      Tiger = tiger, Dost = finder,
      -- Stalks the tiger, looks over at the meat, follows the tiger to it and stays while it eats.
      Cam = shots.lens { shown = true, position = { 8, 2, -11.5 },
        CameraEffect { targets = { chest, meat, chest, meat, chest } },
        cast.cues { { 0, "A hungry tiger prowls the thicket." }, { 4.3, "This meat has lain here for days." },
          { 8.1, "The tiger has caught the scent." }, { 12.3, "It gulps the meat down." },
          { 20.3, "At once it feels ill." } },
      },
      Dcam = shots.camera { shots.closing_take({ -0.8, 0.3 }, 6.5, "A ranger finds the sick tiger.") },
    },
    meat, reek, cast.cues { { 21, hide(meat), hide(reek) }, { FOUND, finder } },
  }
end
