--- A taxi knocks a woman down on the crossing. It is short, and plays at double speed.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local TEMPO = 0.5
local IMPACT = 3

return function(emergency)
  local function onlooker(look, at, face)
    return cast.caller(look, { at = at, face = face, floor = sets.KERB, tempo = TEMPO, checks = "worry" })
  end
  local officer = cast.caller("police", { name = "Officer", at = { -6, 12 }, face = 150, tempo = TEMPO, rests = "idle",
    moves = { { IMPACT, "idle" }, { 5, { -3.6, 8.4 }, "run" }, { 7, "stoop", face = 130 }, { 8, "dial", face = 170 } },
  })
  return {
    set = sets.street("SS", "PZ"), call = AttendCall_Accident,
    caller = "POLICE", report = "A taxi has knocked a woman down on the crossing. She cannot get up.",
    reply = "Do not move her. I am bringing the ambulance.",
    director = CS_Car_Accident {
      Characters = { onlooker("man_4", { -8, 12 }, 130), onlooker("woman_4", { -7.8, 13.4 }, 140),
        onlooker("man_5", { 8, 14 }, 230) },
      Obj = cast.group {
        cast.vehicle("taxi", { driver = "man_3", at = { -3.2, 30 },
          moves = { { IMPACT, { -2.6, 11.9 } },
            { IMPACT + 1, { -2.2, 11 }, angles = { 0, 165, 0 }, ease = "OutQuad" } },
        }),
        cast.person(emergency.look, { at = { -4.8, 9.3 }, tempo = TEMPO,
          moves = { { IMPACT, { -2.6, 9.3 }, "walk" }, { IMPACT + 1.3, { -2, 6.8 }, "die", face = -70, hop = 1 } },
        }),
        cast.cues {
          { 1.5, sounds.skid_once },
          { IMPACT, sounds.heavy_hit, sounds.scream_female, effects.hit { position = { -2.6, 1, 9.3 }, scale = 2 } },
          { IMPACT + 1.5, things.debris { position = { -1, 0, 8.5 }, scale = 0.5 } },
        },
      },
      PoliceMan = cast.group { officer, shots.within {
        { 5, look = { -2.8, 1, 9.5 }, from = { 3, 2.6, 0 }, to = { 2, 2.2, 1 },
          say = "A taxi is too fast for the crossing!" },
        shots.closing_take({ -2.8, 7.5 }, 7, "A woman has been knocked down."),
      } },
    },
    CutScene_Accident {},
  }
end
