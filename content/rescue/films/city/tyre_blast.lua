--- A truck's tyre bursts, and the man riding on its roof is thrown off. It plays at double speed.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local TEMPO = 0.5
local BLAST = 29
local LANE, ROOF = 2.6, 3.4
local LANDING = { -0.5, 6 }

return function(emergency)
  local function lying(spec)
    spec.at, spec.tempo, spec.face = spec.at or LANDING, TEMPO, spec.face or 100
    return cast.person(emergency.look, spec)
  end
  local truck = cast.vehicle("truck", { name = "Truck", driver = "man_4", at = { LANE, -190 },
    moves = { { BLAST, { LANE, -4 } } }, cast.sound(sounds.engine_heavy, 0.35),
    cast.person(emergency.look, { name = "Rider", at = { 0, ROOF, -1 }, clips = { "sprawl" }, tempo = TEMPO }),
    cast.cues { { 21, effects.dust_trail { position = { -1.2, 0.4, 2.95 }, color = palette.slate, scale = 1.5 } } },
  })
  local wreck, lorry = cast.vehicle("truck", { shown = false, at = { LANE, -4 }, face = 0,
    moves = { { 4, { 3.6, 0.05, 12 }, angles = { 3, -35, 6 }, ease = "OutQuad" } },
    cast.cues { { 0, sounds.explosion, sounds.skid_once, effects.blast { position = { -1.3, 0.5, 2.95 }, scale = 0.6 } } },
  })
  lorry.wheels[1].object.shown = false
  local thrown = lying { shown = false, at = { LANE, ROOF, -5 }, face = 0,
    moves = { { 2.6, LANDING, "fall", angles = { 360, 100, 0 }, hop = 2.4 }, { 2.7, "lie", angles = { 360, 100, 0 } } },
  }
  return {
    set = sets.country("meadow", { way = "road" }), call = AttendCall_TruckBlast,
    caller = "POLICE", report = "A truck burst a tyre on the country road. A man was thrown off its roof!",
    reply = "Stop the traffic and keep him still. I am coming.",
    director = TruckBlast_CutS {
      TT_r = truck, TT_n = wreck, Passangers = { thrown },
      Tyres = { cast.prop { shown = false, at = { 1.4, 0.52, -1 }, face = 0, things.tyre(), moves = {
        { 2, { -3, 0.52, 6 }, angles = { 500, -30, 0 }, hop = 1.5 },
        { 4, { -4.5, 0.17, 8 }, angles = { 720, -30, 90 }, ease = "OutQuad" },
      } } },
      Objects = {
        effects.dust { shown = false, position = { 1.2, 0.4, 13.5 }, scale = 2 },
        cast.group { cast.police_car { from = 50, stop = 14, seconds = 5 } },
      },
      Cameras = {
        shots.camera { { 5, on = truck, up = 2, ride = { { -8, 6, 14 }, { -9, 4, 9 } },
          say = "A truck thunders along." } },
        shots.camera { { 10, on = "Rider", up = 0.3, ride = { { -5, 1, 4 }, { -4, 2, -4 } },
          say = "A man is riding on its roof." } },
        shots.camera {
          { 5, on = truck, up = 2, ride = { { -9, 2, 8 }, { -10, 2.5, 3 } }, say = "The tyre begins to smoke..." },
          { 4, look = { 1.5, 2.6, 2 }, from = { -10, 2.5, -9 }, to = { -10, 2.5, -6 }, fov = 46,
            say = "...and bursts!" },
        },
        shots.camera { { 8, on = truck, look = { -1.2, 0.7, 2.9 }, ride = { { -4, 1, 6 }, { -4.4, 0.8, 3.5 } },
          say = "The front tyre is worn through." } },
        shots.camera { { 10, look = { -0.5, 0.8, 7 }, from = { -4, 4, -2 }, to = { -2, 2, -1 },
          say = "He has been thrown onto the road." } },
      },
      PoliceMan = cast.group {
        police.officer({ -2.1, 7 }, TEMPO), shots.closing({ -0.8, 6.4 }, 7, "The man cannot move."),
        -- The film hides the thrown man when the rescuer appears.
        cast.cues { { 3.9, hide(thrown), lying { clips = { "lie" } } } },
      },
    },
  }
end
