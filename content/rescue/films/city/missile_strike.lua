--- An aircraft fires four missiles into a street, and a woman is caught between two fires.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local ORDER_TO_FIRE, STRIKE = 11, 18.5
local HEIGHT = 27
local VICTIM = { 0, 1 }
local CRATERS = { { -4, 0, 5 }, { 4.5, 0, 6 }, { 3, 0, 14 }, { -9, 0, 2 } }
local POLICE_SECONDS, POLICE_STOP = 15, 11

local function missile()
  -- The trail comes first: it stays in the air, fading, when the missile strikes.
  local rocket = template { name = "Missile",
    physics.Body { useGravity = false, velocity = { 0, -8.8, 17 } }, physics.SphereCollider { radius = 0.6 },
    audio.Source { clip = sounds.missile }, RocketCollision {},
    effects.dust_trail { position = { 0, 0, -1.5 }, scale = 2 },
    things.missile { scale = 1.6 }, effects.jet { position = { 0, 0, -1.2 }, scale = 2 },
  }
  table.insert(rocket, cast.cues { { 3.2, hide(rocket) } })
  return rocket
end

local function aftermath()
  return cast.group { name = "Aftermath", cast.sound(sounds.fire),
    effects.fire { position = CRATERS[1], scale = 1.7 }, things.scorch { position = CRATERS[1] },
    effects.fire { position = CRATERS[2], scale = 1.7 }, things.scorch { position = CRATERS[2] },
    things.debris { position = { 3, 0, 3.5 } },
  }
end

return function(emergency)
  local rails = {}
  for index, x in ipairs { -3, 3 } do rails[index] = object { position = { x, 0.5, 1 }, rotation = { 27, 0, 0 } } end
  local woman = cast.person(emergency.look, { name = "Woman", at = { 1.5, -15 },
    moves = {
      { 12, { 1.5, -0.5 }, "walk" }, { STRIKE, "worry", face = 180 },
      { STRIKE + 0.6, VICTIM, "die", face = 110, hop = 0.7 },
    },
  })
  local plane_middle, street = object { position = { 0, 2, 3 } }, object { name = "Target", position = { 0, 1, -0.5 } }
  local tracking = CameraBomb { targets = { plane_middle, street, street } }
  local chase = shots.lens { name = "ChaseCamera", fov = 45, position = { 24, 4, 14 }, tracking,
    kits.Tween { from = { 24, 4, 14 }, to = { 9, -2, -22 }, duration = 11, ease = "InOutSine" },
  }
  local plane, aircraft = cast.vehicle("aircraft", { name = "Bomber", color = palette.slate, at = { 0, HEIGHT, -150 },
    moves = { { 16, { 0, HEIGHT, -38 } }, { 26, { 0, 110, 220 }, ease = "InQuad", angles = { -20, 0, 0 } } },
    cast.sound(sounds.plane), rails, plane_middle, chase,
  })
  for _, propeller in ipairs(aircraft.propellers) do cast.spin(propeller, { 0, 0, 360 }, 0.2) end
  local craters = {}
  for index, place in ipairs(CRATERS) do craters[index] = object { position = place } end
  local cars, car_camera = police.arrival(POLICE_SECONDS, POLICE_STOP, true)
  local director = BombAttackScene {
    misile = missile(), explosion = effects.blast { template = true, scale = 2.4 },
    misilePoint1 = rails[1], misilePoint2 = rails[2], explosionPoints = craters,
    cam1 = shots.camera { { 3, on = woman, ride = { { 3.5, 1.4, -2 }, { 3.5, 1.4, 1 } },
      say = "A quiet day in town." } },
    cam2 = chase, cb = tracking, CarCam = car_camera, PoliceCars = cars,
    Fire = cast.group { shown = true, plane },
    Police = cast.group { police.officer { -1.9, 1.8 } }, PoliceMan = ref "Officer",
    PoliceCamera = shots.camera { shots.closing_take({ 0, 2 }, 11, "She lies between two fires.") },
  }
  return {
    set = sets.street("SA", "SR"), director = director, call = AttendCall_Jet,
    caller = "POLICE", report = "Missiles hit the crossroads! Two fires are burning and a woman is not breathing.",
    reply = "I will put out the fires first and then revive her. Keep everyone back.",
    woman, street,
    cast.cues {
      { 3, "A strange aircraft closes in." }, { ORDER_TO_FIRE, call(director, "ShootMisile") },
      { 14, "It opens fire!" },
      { STRIKE, sounds.big_explosion, aftermath() }, { STRIKE + 2, "A woman is caught in the blast." },
    },
  }
end
