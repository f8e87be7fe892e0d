--- A herd of gazelles moves on and forgets a fawn, which is caught in the wire of an old fence.
local cast = require "rescue.films.kit.cast"
local palette = require "art.palette"
local ranger = require "rescue.films.kit.ranger"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local FENCE_X = 4
local CAUGHT = { FENCE_X - 0.6, 1 }
local WIRE = { height = 1.1, color = palette.bark }

local function plain()
  return sets.country("savanna", { clearing = { -30, 12, -14, 12 },
    sets.fence({ { FENCE_X, -8 }, { FENCE_X, 10 } }, WIRE), sets.prop("acacia", 9, 8, 1.3),
    sets.prop("bush", -6, 6), sets.prop("rock", 7, -5),
  })
end

--- The herd trotting east across the plain, past the fence's gap.
local function herd(species)
  local group = {}
  for index, at in ipairs { { -22, -2 }, { -24, 1.5 }, { -26, -0.5 }, { -21, 3 } } do
    group[index] = cast.animal(species, { at = at, face = 90,
      moves = { { 6, { at[1] + 40, at[2] - 6 }, "Trot" } } })
  end
  return group
end

return function(emergency)
  local species = emergency.species
  local fawn = cast.animal(species, { name = "Fawn", at = { -12, 1 }, face = 90, scale = 0.6,
    moves = { { 3, "Eat" }, { 9, CAUGHT, "Trot" }, { 10, "Hit Left" } } })
  local caught = cast.animal(species, { name = "Caught", at = CAUGHT, face = 80, scale = 0.6,
    clips = { "Hit Left", "Idle" }, cast.cues { { 0.5, sounds.sheep }, { 3, sounds.sheep } } })
  local close_camera = shots.within { name = "CloseCamera",
    { 6, on = caught, up = 0.5, from = { FENCE_X - 3.5, 1.2, -2.5 }, to = { FENCE_X - 2.6, 1, -1.6 },
      say = "Its leg is caught in the wire." },
  }
  local finder = cast.caller(ranger, { shown = false, at = { FENCE_X - 2.4, 3.2 }, face = 150, tempo = 0.7,
    shots.within { name = "FinderCamera",
      shots.closing_take({ CAUGHT[1], CAUGHT[2] }, 5.5, "A ranger hears its cries.") },
  })
  return {
    set = plain(), call = AttendCall_GazelleForget,
    caller = "RANGER", report = "A gazelle fawn is caught in the old fence, and its herd has left it behind.",
    reply = "Hold it still so it cannot hurt its leg more. I am coming.",
    director = GazelleForget {
      Gaz0 = cast.group { herd(species), shots.within {
        { 6, look = { -10, 1, 0 }, from = { -14, 4, -16 }, to = { -6, 3, -14 }, say = "A herd crosses the plain." },
      } },
      Gaz1 = cast.group { fawn, shots.within {
        { 10, on = fawn, up = 0.4, ride = { { 1.5, 1.4, -5 }, { 0.5, 1.1, -3.5 } },
          say = "One fawn stays behind to graze." },
      } },
      Gaz2 = cast.group { caught, close_camera }, G2cam = close_camera, Dost = finder,
    },
  }
end
