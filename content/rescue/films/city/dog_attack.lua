--- Stray dogs chase three men, and bring the last one down.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local TEMPO = 0.5
local FALL = { 0, 16 }
local POLICE_STOP = 22
local LEAP_PAUSE = 1.7 -- how long a leaping dog stands after its leap
local LEAP_CAMERA = { 4.5, 1.5, -1.5 } -- beside the last dog

--- A dog that runs along `path` and leaps at its man on the way; it keeps up though it stops after the leap.
local function leaping_dog(name, path, seconds)
  local length = path[2][3] - path[1][3]
  return cast.animal("dog", { name = name, shown = false, scale = 1.25, at = path[1], clips = { "Run", "JumpLow" },
    kits.WaypointMover { points = path, speed = length / (seconds - LEAP_PAUSE),
      events = { { point = 1, actions = call(ref(name), "Attack") } } },
    DogThings {},
  })
end

--- A man running north for `seconds` and the dog behind him, which leaps at him when `leaps`.
local function chase(look, x, z, seconds, leaps)
  local run = 4.5 * seconds
  local man = cast.person(look, { shown = false, at = { x, z }, moves = { { seconds, { x, z + run }, "flee" } } })
  local from, to = { x + 0.3, 0, z - 4 }, { x + 0.2, 0, z + run - 1.6 }
  if leaps then return man, leaping_dog(leaps, { from, to }, seconds) end
  local dog = cast.animal("dog", { shown = false, scale = 1.25, at = from, moves = { { seconds, to, "Run" } } })
  return man, dog
end

local function barking()
  local cues = {}
  for index = 1, 12 do cues[index] = { index * 1.1 - 0.8, sounds.dog } end
  return cast.group { shown = true, cast.cues(cues) }
end

return function(emergency)
  local first_man, first_dog = chase("man_5", 4, -44, 5)
  local second_man, second_dog = chase("man_1", -2, -30, 6, "Leaper")
  table.insert(first_dog, shots.within {
    { 5, on = first_man, look = { 0, 0.9, -1.3 }, ride = { { -6, 1.4, 1 }, { -4, 1.3, 3.5 } },
      say = "Stray dogs are loose in town!" },
  })
  local side_camera = shots.within { name = "SideCamera",
    { 2, on = second_man, look = { 0, 0.9, -1.5 }, ride = { { 6.5, 1.3, -2 } }, say = "They go for anyone they see." },
    { 2, on = second_man, look = { 0, 0.9, -1 }, ride = { { 2.5, 1.2, 4.5 } } },
  }
  table.insert(second_dog, side_camera)
  local victim = cast.person(emergency.look, { shown = false, at = { 0, 9.5 },
    moves = { { 1.4, FALL, "flee" }, { 2, { 0.3, 16.2 }, "die_forward", face = 70 } },
  })
  -- Runs beside the dog, steps aside and stays behind as the dog leaps.
  local leap_camera = shots.lens { name = "LeapCamera", shown = true, position = LEAP_CAMERA,
    DogCam { target = victim } }
  local biter = cast.animal("dog", { shown = false, scale = 1.25, at = { 0, 6.5 },
    moves = {
      { 1, { 0, 13 }, "Run" }, { 1.6, { 0, 15.2 }, "JumpLow", hop = 0.5 }, { 2.3, "Attack", face = 40 }, { 6, "Roar" },
      { 14, { 3, -50 }, "Run" },
    },
    leap_camera, cast.cues { { 0.2, "This man is not fast enough." } },
  })
  local car_camera = shots.within { name = "ArrivalCamera",
    { 3, look = { -1, 0.8, 19 }, from = { 4, 2.5, 9 }, say = "The siren drives the dogs away." },
  }
  return {
    set = sets.street("SS", "RP"), call = AttendCall_DogAttack,
    caller = "POLICE", report = "A man has been mauled by stray dogs. They are gone, but he is bleeding.",
    reply = "Press on the wound. I will be with you in a moment.",
    director = DogAttackScene {
      M_1 = first_man, Dog_1 = first_dog, M_2 = second_man, Dog_2 = second_dog, M_3 = victim, Dog_3 = biter,
      Dog2_Cam = side_camera, Dog3_Cam = leap_camera, Car_Cam = car_camera, Dog_Sound = barking(),
      Cam = shots.camera { { 2, on = second_dog, look = { 0, 0.8, 2 }, ride = { { 0.9, 1.3, -2.8 } }, fov = 50 } },
      Car_T = cast.vehicle("police", { at = { -3.2, 52 }, face = 180 }),
      Car_1 = cast.group {
        cast.police_car { name = "Racing", from = 52, stop = 34, seconds = 3 },
        shots.within { { 3, on = "Racing", ride = { { 4, 1.3, -6 } }, say = "A patrol hears the cries." } },
      },
      Car_2 = cast.group { cast.police_car { from = 34, stop = POLICE_STOP, seconds = 3 }, car_camera },
      Police = cast.group { police.officer({ -1, 17.3 }, TEMPO) }, PoliceMan = ref "Officer",
      PoliceCamera = shots.camera { shots.closing_take({ 0, 16.4 }, 6, "He has been badly bitten.") },
    },
    cast.cues {
      { 12.5, sounds.scream, effects.hit { position = { 0, 1, 15.7 } } },
      { 13.4, things.stain { position = { 0.6, 0, 16 }, shadow = false } },
    },
  }
end
