--- A bear runs out of the forest and is hit by a pickup.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local IMPACT = 12.3
local BEAR_PATH = { { -58, 0, 0 }, { 2.2, 0, 0 } }

return function(emergency)
  -- It runs along its path on a carrier, which the road's trigger knows as the one that the pickup hits.
  local bear = cast.animal(emergency.species, { name = "Bear", clips = { "run", "Death" },
    BearAccident { sm = ref "BearRun" } })
  local run = object { name = "BearRun", tag = "DrivingCar", position = BEAR_PATH[1], rotation = { 0, 90, 0 },
    physics.Body { kinematic = true }, physics.BoxCollider { size = { 1.2, 1.4, 2 }, center = { 0, 0.7, 0 } },
    kits.WaypointMover { points = BEAR_PATH, speed = (BEAR_PATH[2][1] - BEAR_PATH[1][1]) / IMPACT,
      events = { { point = #BEAR_PATH, actions = call(ref "Bear", "Hit") } } },
    bear,
  }
  local impact = object { name = "Impact", position = { BEAR_PATH[2][1] + 0.5, 0.7, 0 },
    physics.BoxCollider { size = { 0.4, 1.4, 2 }, isTrigger = true }, HitAnimal {} }
  local pickup = cast.vehicle("pickup", { name = "Pickup", color = palette.blue, driver = "man_4", at = { -2.6, 160 },
    moves = {
      { IMPACT - 0.7, { -2.6, 9 } }, { IMPACT, { 1.2, 2.9 } },
      { IMPACT + 0.6, { 1.6, 2.2 }, face = 140, ease = "OutQuad" },
    },
    cast.sound(sounds.engine, 0.3),
  })
  local function glances(subject, caption, rides)
    local takes = {}
    for index, ride in ipairs(rides) do takes[index] = { 1.2, on = subject, ride = { ride }, say = caption } end
    return shots.camera(takes)
  end
  return {
    call = AttendCall_BearAcc,
    set = sets.country("forest",
      { way = "road", clearing = { -64, 14, -14, 8 }, things.sign("BEARS", { -7.5, 0, 9 }, palette.orange) }),
    caller = "DRIVER", report = "A bear ran out in front of my truck. I could not stop! It is still breathing.",
    reply = "Switch on your warning lights and keep your distance. I am on my way.",
    director = BearAccidentScene {
      Bear = bear,
      Bcam = glances(bear, "A bear bolts through the forest.",
        { { 2, 1.5, -6 }, { 5, 1.2, -3 }, { -4, 2.5, -4 }, { 5.5, 1, -1.5 }, { -5, 2.5, -3 } }),
      Ccam = glances(pickup, "A pickup speeds down the road.",
        { { 5, 1.5, -7 }, { 7, 2, -1 }, { 0, 1.4, -8 }, { 3, 3.5, 9 } }),
      Acam = shots.camera { { 3, look = { 0.5, 1, 1 }, from = { 5, 3.5, -13 }, to = { 5, 2.5, -10 },
        say = "Too late to brake!" } },
      Dost = cast.caller("man_4", { shown = false, at = { 0.9, -1.4 }, face = 125, tempo = 0.7 }),
      Dcam = shots.camera { shots.closing_take({ 2.2, -1.6 }, 7, "The bear lies in the road.") },
    },
    run, impact, pickup,
    cast.cues {
      { IMPACT - 1, sounds.skid_once },
      { IMPACT, sounds.crash, sounds.roar, effects.hit { position = { 2, 1, 0.4 }, scale = 2.5 } },
      { IMPACT + 1.5, hide(ref "Pickup/Driver") },
    },
  }
end
