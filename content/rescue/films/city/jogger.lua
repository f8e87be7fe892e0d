--- A jogger has a heart attack in the park. It plays at double speed.
local cast = require "rescue.films.kit.cast"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local TEMPO = 0.5

local function park()
  local furniture = { way = "path", clearing = { -9, 9, -60, 10 }, sets.skyline(95) }
  for z = -52, 20, 12 do
    furniture[#furniture + 1] = {
      sets.prop("bench", -3, z, 1, 90), sets.prop("lamp", -2.9, z + 3, 0.7, 90), sets.prop("flowers", -4, z + 7),
      sets.prop("flowers", 4.4, z + 2),
    }
  end
  return sets.country("park", furniture)
end

return function(emergency)
  local jogger = cast.person(emergency.look, { name = "Jogger", at = { 0.3, -46 }, tempo = TEMPO,
    moves = { { 21, { 0.3, -4 }, "run" }, { 26, { 0.3, -0.3 }, "walk" }, { 26.6, "stoop", face = 100 } },
    parameters = { HeartAttack = false }, reactions = { { "Collapse", "heart_attack", "HeartAttack" } },
  })
  table.insert(jogger, cast.cues { { 26.9, sounds.groan } })
  local function helper(look, from, to, face)
    return cast.caller(look, { at = from, tempo = TEMPO,
      moves = { { 25, to, "walk" }, { 26, "idle", face = face } },
    })
  end
  local caller = helper("woman_3", { -1, 19 }, { -1.5, 0.9 }, 140)
  return {
    set = park(), call = AttendCall_Jogging,
    caller = "PASSER-BY", report = "A jogger clutched his chest and fell down in the park. He is hardly breathing!",
    reply = "That sounds like his heart. Stay with him, I am coming at once.",
    director = JoggingCutScene {
      Characters = { jogger, caller, helper("man_3", { 0.6, 19 }, { 0.7, 1.3 }, 200) },
      PoliceMan = caller,
      Cameras = {
        shots.camera { { 10, on = jogger, ride = { { 3, 4, -8 }, { 5, 1.6, -2 } },
          say = "A morning run in the park." } },
        shots.camera { { 10, on = jogger, ride = { { 4, 1.3, 3 }, { 1.5, 1.5, 4 } }, up = 1.2,
          say = "He pushes himself harder than ever." } },
        shots.camera {
          { 7, on = jogger, from = { 5.5, 1.6, -5 }, to = { 5, 1.5, -3 }, say = "Something is wrong..." },
          { 3, on = jogger, up = 0.9, from = { 4, 1.4, -2.5 }, say = "His heart!" },
        },
        shots.camera { shots.closing_take({ -0.4, 0 }, 6, "The jogger has collapsed.") },
      },
    },
    cast.cues { { 21, sounds.heartbeat }, { 23, sounds.heartbeat }, { 25, sounds.heartbeat },
      { 31.5, sounds.body_fall } },
  }
end
