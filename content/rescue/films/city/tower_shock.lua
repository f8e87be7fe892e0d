--- A worker on a pylon gets an electric shock and falls.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local LADDER = { 10, 0, 6 }
local DECK = things.PYLON_DECK
local LANDING = { 10, 3 }
local SHOCK, IMPACT = 9, 11.2
local POLICE_SECONDS, POLICE_STOP = 15, 12
local TOWER_CAMERA = { -22, 12, -4 }

return function(emergency)
  local x, z = LADDER[1], LADDER[3] - 0.4
  local climber = cast.person(emergency.look, { name = "Climber", at = { x, DECK - 4.5, z }, face = 0,
    moves = { { 6, { x, DECK, z }, "climb" }, { 6.5, "reach" } },
    parameters = { Fall = false }, reactions = { { "Fall", "fall", "Fall" } },
  })
  local function sparks(scale, color)
    return effects.sparks { position = { x + 0.3, DECK + 2, z + 0.3 }, scale = scale, color = color, shown = false,
      emitter = { loop = true, duration = 0.2 } }
  end
  -- Flies in to the climber, circles him on the deck and watches him fall.
  local camera = shots.lens { shown = true, fov = 50, position = TOWER_CAMERA, TowerCam { target = climber } }
  local fallen = cast.person(emergency.look, { shown = false, at = LANDING, face = 100, clips = { "lie" } })
  local takes = police.takes(POLICE_SECONDS - 4, POLICE_STOP, true)
  table.insert(takes, 1, { 4, on = fallen, up = 0.3, from = { 9, 5, -2 }, to = { 9, 2, -1 },
    say = "He does not get up." })
  local car_camera = shots.camera(takes)
  return {
    call = AttendCall_Tower,
    set = sets.country("meadow", { way = "road", clearing = { -12, 24, -36, 16 },
      things.pylon { position = LADDER }, things.pylon { position = { x, 0, 110 } },
      things.sign("DANGER", { 14.5, 0, 7 }, palette.red), sets.prop("cone", 7, 4), sets.prop("crate", 12.5, 5),
    }),
    caller = "POLICE", report = "A worker got a shock on the pylon and fell all the way down.",
    reply = "Do not touch the pylon. I am on my way with the ambulance.",
    director = TowerShockScene {
      workerAnim = climber, worker1 = climber, worker2 = fallen,
      sparkParticles = { sparks(2.5, palette.cyan), sparks(1.6, palette.yellow) },
      Cam_M = camera, Cam_Cars = car_camera,
      PoliceCars = cast.group { cast.police_car { lane = 3.2, from = 150, stop = POLICE_STOP,
        seconds = POLICE_SECONDS }, car_camera },
      Police = cast.group { police.officer { 8.4, 4 }, shots.closing({ 9.4, 3.3 }, 6.5, "The worker is badly hurt.") },
      PoliceMan = ref "Officer",
    },
    cast.cues {
      { 0, "A worker climbs a power pylon." }, { 4, "He thinks the current is off." }, { SHOCK - 0.5, "It is not!" },
      { SHOCK - 1, sounds.electric, sparks(1, palette.cyan) },
      { SHOCK, sounds.electric, sounds.scream },
      { IMPACT, sounds.body_fall, effects.dust { position = { LANDING[1], 0.2, LANDING[2] }, scale = 2 } },
    },
  }
end
