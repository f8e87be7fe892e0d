--- A gunman shoots at a car, and hits the man beside it.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local FIRST_SHOT, SECOND_SHOT = 7.7, 10.2
local STAND = { 4.5, 18 }
local VICTIM = { -2.6, 18 }
local POLICE_STOP = 25

local function bullet()
  local round = template { name = "Bullet",
    physics.Body { mass = 5, useGravity = false }, audio.Source { clip = sounds.pistol }, things.bullet(),
  }
  table.insert(round, cast.cues { { 0.26, hide(round) } })
  return round
end

return function(emergency)
  local muzzle = effects.muzzle { position = { 0, 0.08, 0.3 }, scale = 2, emitter = { playOnEnable = false } }
  local gunman = cast.person("thug_2", { name = "Gunman", at = { 5.5, 10.7 }, holds = things.pistol { muzzle },
    moves = { { 5.2, STAND, "walk" }, { 11.6, "aim", face = -90 }, { 13.7, { 6, 8.5 }, "run" } },
    parameters = { Shoot = false },
  })
  local victim = cast.person(emergency.look, { name = "Victim", at = VICTIM, face = -90,
    moves = { { 5.8, "talk" }, { SECOND_SHOT + 0.25, "surrender", face = 90 }, { 12, "die" } },
  })
  local car = cast.vehicle("saloon", { name = "Car", color = palette.purple, driver = "man_3", at = { -5.7, 18.5 },
    face = 180,
    kits.WaypointMover { enabled = false, speed = 9,
      points = { { -5.7, 0, 18.5 }, { -5.7, 0, 10 }, { -3.2, 0, -55 } } },
  })
  local story = shots.camera { shown = true,
    { 2.6, look = { -3.8, 1, 18 }, from = { 0.5, 1.6, 12.5 }, to = { 0, 1.6, 13 },
      say = "Two friends chat at the kerb." },
    { 4, on = gunman, up = 1.3, ride = { { -2, 1.4, 3.6 }, { -3.2, 1.5, -1.5 } }, say = "A masked man draws a gun." },
    { 5.4, look = { 0, 1, 18 }, from = { 1.5, 2, 7 }, to = { 1, 1.8, 8 }, say = "He fires at the car!" },
    { 4.5, look = { -1, 0.8, 18 }, from = { 2, 3, 8 }, to = { 1, 4, 6 },
      say = "The man outside is hit. The others flee." },
    { 4, on = victim, up = 0.3, from = { -1, 2, 14 }, to = { -2, 1.6, 15 } },
    table.unpack(police.takes(5.7, POLICE_STOP)),
  }
  return {
    set = sets.street("AS", "SP"), call = AttendCall_Shooting, fields = { "doctorMan", "callButton" },
    caller = "POLICE", report = "There has been a shooting. The gunman is gone, and a man is wounded.",
    reply = "Every second counts. I am leaving right now.",
    director = Shooting {
      shooter = gunman, anim = gunman, muzzle = muzzle, bullet = bullet(), car = car, effectCam = story,
      shootPosition = cast.prop { at = STAND, face = -90 },
      bulletPoint = cast.prop { at = { STAND[1] - 0.9, 1.45, STAND[2] }, face = -90 },
      policeCar = cast.group { cast.police_car { at = { -52, 50.8 }, seconds = 11.5, stop = POLICE_STOP,
        lead = { { 5, { -7, 50.8 } }, { 5.6, { -3.2, 46 } } } } },
      policeMan = cast.group { police.officer { -4.4, 19.2 },
        shots.closing({ -3.3, 18.3 }, 6, "The victim needs help fast.") },
    },
    victim,
    cast.cues {
      { FIRST_SHOT + 0.25, sounds.glass, effects.sparks { position = { -4.7, 1.2, 18 }, scale = 1.5 } },
      { SECOND_SHOT + 0.25, sounds.scream, effects.blood { position = { VICTIM[1], 1.3, VICTIM[2] } } },
      { 12, things.stain { position = { -3.2, 0, 17.7 }, shadow = false } }, { 14.7, sounds.skid_once },
    },
  }
end
