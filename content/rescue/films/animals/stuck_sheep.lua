--- A sheep strays from its flock and gets stuck in a broken fence.
local cast = require "rescue.films.kit.cast"
local model = require "art.model"
local palette = require "art.palette"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local TEMPO = 0.5
local FLOCK = -17
local STUCK = { 0, 0.1 }
local STRAY_PATH = { { FLOCK + 3, 0, 4 }, { -9, 0, 5 }, { -2, 0, 3 } }
local STRAY_SPEED = 3.8

local function pasture()
  local function rail(from, to) return shapes.beam { from = from, to = to, thickness = 0.12 } end
  local broken = shapes.group { color = palette.wood,
    rail({ -1.2, 1, 0 }, { 1.2, 0.75, 0 }), rail({ -1.2, 0.1, -0.1 }, { 0.2, 1.2, 0.1 }),
    rail({ 1.2, 0.5, 0 }, { -0.6, 0.1, -0.3 }),
  }
  return sets.country("meadow", { clearing = { -28, 12, -14, 14 },
    sets.fence({ { -30, 0 }, { -1.2, 0 } }, {}), sets.fence({ { 1.2, 0 }, { 14, 0 } }, {}),
    model.part { name = "BrokenRails", mesh = broken }, sets.prop("flowers", 3.6, -1.4),
    sets.prop("flowers", 5.5, -2.4),
  })
end

local function flock()
  local list = {}
  for index = 1, 6 do
    local at = { FLOCK - 5 + index * 1.4, 7 + index * 5 % 4 }
    list[index] = cast.animal("sheep", { at = at, face = index * 67, clips = { "Eat" } })
  end
  return list
end

--- The sheep in the fence, which tugs at it from `from` seconds on for `seconds`. `moves` brings it there.
local function struggling(spec, from, seconds)
  local moves, bleats = spec.moves or {}, {}
  for tug = 1, seconds do moves[#moves + 1] = { from + tug, tug % 2 == 0 and "Hit" or "Hit Left",
    face = 150 + tug % 2 * 16 } end
  for time = from, from + seconds, 3 do bleats[#bleats + 1] = { time, sounds.sheep } end
  moves[#moves + 1] = { from + seconds + 1, "Idle" }
  spec.moves, spec[1] = moves, cast.cues(bleats)
  return cast.animal("sheep", spec)
end

return function()
  local grazing = cast.animal("sheep", { at = { FLOCK - 1, 5.5 }, clips = { "Walk", "Eat" },
    moves = { { 6, { FLOCK + 3, 4 } } } })
  -- It trots along the fence and stops to graze at the gap.
  local straying = cast.animal("sheep", { name = "Straying", at = STRAY_PATH[1], face = 80, clips = { "Trot", "Eat" },
    kits.SplineMover { points = STRAY_PATH, speed = STRAY_SPEED,
      events = { { point = #STRAY_PATH, actions = call(ref "Straying", "Drinking") } } },
    SheepThings {},
  })
  local shepherd = cast.caller("man_4", { name = "Shepherd", at = { -12, -1.6 }, tempo = TEMPO,
    moves = { { 4, { -9, -1.6 }, "walk" }, { 5.5, "worry" }, { 9.4, { -1.7, -0.9 }, "run" },
      { 10, "worry", face = 110 } },
  })
  local search_camera = shots.within { name = "SearchCamera",
    { 5.5, on = shepherd, ride = { { 3.5, 1.6, -4 } }, say = "The shepherd hears it bleating." },
    { 6.5, on = shepherd, look = { 1, 0.9, 0 }, from = { 2, 1.8, -6 }, to = { 1, 1.8, -5.5 } },
  }
  return {
    set = pasture(), call = AttendCall_Sheep,
    caller = "SHEPHERD", report = "One of my sheep is stuck fast in the fence, and I cannot pull it free!",
    reply = "I will get it out and carry it back to the flock.",
    director = SheepStuck {
      Sheep_0 = grazing,
      Sta = shots.camera { shown = true,
        { 9, on = grazing, up = 0.6, ride = { { -2, 3.5, -8 }, { 1.5, 1.4, -3.4 } },
          say = "One sheep strays from the flock." },
      },
      Sheep_1 = cast.group { straying, shots.within {
        { 6, on = straying, up = 0.6, ride = { { 2, 1.8, -3 }, { 3.5, 2, -2.4 } },
          say = "The grass looks greener beyond the fence." },
      } },
      Sheep_2 = struggling({ shown = false, at = { -2, 3 }, moves = { { 3, STUCK, "Walk" } } }, 3, 7),
      mid = shots.camera {
        { 3.5, look = { 0, 0.6, 0.5 }, from = { 2.5, 2, -4.5 }, to = { 2, 1.6, -4 },
          say = "It squeezes through a gap..." },
        { 6.5, look = { 0, 0.6, 0 }, from = { -1, 1, -3.5 }, to = { 1.5, 1, -2.8 }, say = "...and gets stuck!" },
      },
      Dost = cast.group { shepherd, struggling({ at = STUCK, face = 150 }, 0, 40), search_camera },
      midMan = search_camera,
      Dcam = shots.camera { shots.closing_take({ -0.7, -0.3 }, 5.5, "He cannot free it alone.") },
    },
    flock(),
  }
end
