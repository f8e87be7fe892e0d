--- A sheep strays from its flock and sinks into a bog.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local MUD = "#6B4A2F"
local SUNK = { 0, -0.38, 0 }

local function farm()
  return sets.country("meadow", { clearing = { -32, 10, -16, 14 },
    sets.surface(shapes.group { sets.patch(0.2, 0, 2.5, palette.earth), sets.patch(0.2, 0, 1.9, MUD, 0.03) }),
    sets.fence({ { -13, 2.5 }, { -13, 10 }, { -28, 10 }, { -28, -4 } }, {}),
    sets.fence({ { -13, -1.5 }, { -13, -4 } }, {}),
    sets.prop("bush", 2.5, 3), sets.prop("rock", 3.4, -0.6), sets.prop("flowers", 3.6, 1.6),
    sets.prop("flowers", -9, 3),
  })
end

local function flock()
  local list = {}
  for index, at in ipairs { { -23, 5 }, { -19, 6.5 }, { -25, 2 }, { -16, 5 } } do
    list[index] = cast.animal("sheep", { at = at, face = index * 80, clips = { "Eat" } })
  end
  return list
end

return function(emergency)
  local species = emergency.species
  local grazing = cast.animal(species,
    { at = { -22, 1 }, clips = { "Walk", "Eat" }, moves = { { 6, { -18, 0.5 }, "Walk" }, { 6.1, "Eat" } } })
  local straying = cast.animal(species, { shown = false, at = { -18, 0.5 }, moves = { { 6, { -7, 0.4 }, "Trot" } } })
  table.insert(straying, shots.within { { 6, on = straying, up = 0.6, ride = { { 1, 1.6, -5.5 }, { 3.5, 1.2, -3 } },
    say = "It slips out through a gap in the fence." } })
  local sinking = cast.animal(species, { shown = false, at = { -6, 0.3 }, moves = {
    { 3, { -1, 0 }, "Trot" }, { 4.5, { 0, -0.2, 0 }, "Walk" }, { 7, SUNK, "Run" }, { 10, "Roar", face = 120 },
  } })
  local stuck = cast.animal(species, { at = SUNK, face = 120, clips = { "Idle" } })
  local shepherd = cast.caller("man_4", { name = "Shepherd", at = { -9.5, 1.6 }, tempo = 0.5,
    moves = { { 9, { -2.5, 1.2 }, "walk" }, { 9.5, "worry", face = 125 } },
  })
  local search = shots.within { name = "SearchCamera",
    { 12, on = shepherd, look = { 1.2, 0.9, 0 }, ride = { { 4, 1.6, -5 }, { 3, 1.8, -6 } },
      say = "The shepherd hears it bleating." },
  }
  return {
    set = farm(), call = AttendCall_Sheep,
    caller = "SHEPHERD", report = "One of my sheep is stuck fast in the bog. I am too old to pull it out.",
    reply = "Leave it to me. I will lift it out and carry it home.",
    director = SheepStuck {
      Sheep_0 = grazing, Sheep_1 = straying, Sheep_2 = sinking, midMan = search,
      Dost = cast.group { shepherd, stuck, search },
      Sta = shots.camera { shown = true,
        { 5, look = { -20, 0.6, 3 }, from = { -15, 5, -11 }, to = { -17, 2.5, -7 },
          say = "A flock grazes in its field." },
        { 4, on = grazing, up = 0.5, from = { -15, 1, -2.5 }, say = "One sheep wants greener grass." },
      },
      mid = shots.camera {
        { 4.5, on = sinking, up = 0.6, from = { 1, 2, -6 }, say = "It trots straight into a bog..." },
        { 5.5, look = { 0, 0.3, 0 }, from = { 2.5, 1.6, -3.8 }, to = { 2, 1.1, -3 },
          say = "...and the harder it kicks, the deeper it sinks." },
      },
      Dcam = shots.camera { shots.closing_take({ -1, 0.5 }, 6, "The sheep is stuck.") },
    },
    flock(),
    cast.cues {
      { 2, sounds.sheep }, { 18.5, sounds.splash,
        effects.splash { position = { -0.5, 0.1, 0 }, color = MUD, scale = 0.6 } },
      { 20.5, effects.splash { position = { 0, 0.1, 0 }, color = MUD, scale = 0.6 } }, { 22, sounds.sheep },
      { 28, sounds.sheep },
    },
  }
end
