--- What follows the sick tiger's call: the tiger struggles to its feet, takes a few steps and collapses, and then the
--- level's instruction opens.
local animal = require "art.animals.animal"
local cast = require "rescue.films.kit.cast"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local START, COLLAPSE = { -3, 0 }, { 6, 1.5 }
local PACE = 0.6 -- of its walk: it is weak

local function clearing()
  local hedge = { from = -12, to = 12, step = 4, bush_every = 8, depth = 6, rows = 3, gap = 0.5 }
  return sets.forest_hedge({ -12, 12, -9, 6 }, hedge)
end

return function()
  local tiger = cast.animal("tiger", { name = "WeakTiger", at = START, face = 80, clips = { "Walk", "Death" },
    nav.Agent { speed = animal.speed("tiger", "Walk") * PACE, radius = 0.6 },
    GoToDestination2 { destinationPoints = { ref "Collapse" } },
  })
  return {
    name = "Aftermath", phone = false, set = clearing(),
    tiger, object { name = "Collapse", position = { COLLAPSE[1], 0, COLLAPSE[2] } },
    sets.walkable({ 0, 0 }, { 30, 16 }),
    -- Rides with the tiger, as a shot without a director counts from the world's origin.
    shots.within { { 12, on = tiger, up = 0.6, ride = { { -1, 1.6, -7 }, { -0.5, 1.4, -6.5 } } } },
    cast.cues { { 0, "The tiger struggles to its feet." }, { 2.5, sounds.growl, "It collapses." } },
  }
end
