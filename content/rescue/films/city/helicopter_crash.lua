--- A helicopter's engine fails over the town and it crashes in the street.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local SHOT = 9.9
local IMPACT = 1.5
local WRECK = { 3, 0.1, 6 }
local PILOT = { -0.8, 1 }
local POLICE_SECONDS, POLICE_STOP = 8, 12

local function helicopter(look, spec)
  spec.color, spec.driver, spec[#spec + 1] = palette.orange, look, cast.sound(sounds.rotor)
  local craft, parts = cast.vehicle("helicopter", spec)
  cast.spin(parts.rotor, { 0, 360, 0 }, 0.3)
  cast.spin(parts.tail_rotor, { 360, 0, 0 }, 0.15)
  return craft
end

local function engine_fire() return effects.fire { position = { 0, 2.3, -1.2 }, scale = 0.9 } end

local function wreck(look)
  local hull = cast.vehicle("helicopter", { color = palette.darker(palette.orange, 0.45), at = WRECK })
  hull.rotation = { 6, 235, 24 }
  return cast.group { hull, cast.sound(sounds.fire),
    effects.fire { position = { 3.6, 0.8, 6 }, scale = 1.9 },
    things.scorch { position = { 3, 0, 6 }, scale = { 2, 1, 2 } },
    things.debris { position = { 2, 0, 3.5 } },
    cast.person(look, { at = { 2, 1, 4 }, face = 100, moves = { { 0.8, PILOT, "die", face = 100, hop = 1.2 } } }),
  }
end

return function(emergency)
  local look = emergency.look
  local cruising = helicopter(look, { at = { 0, 30, -130 }, face = 0,
    moves = { { SHOT, { 0, 30, -55 }, angles = { 8, 0, 0 } } } })
  local failing = helicopter(look, { at = { 0, 30, -55 }, face = 0,
    moves = { { 3, { 0, 29, -36 }, angles = { 4, 25, -14 } }, { SHOT, { 1, 15, -3 }, angles = { 10, 700, 18 } } },
    cast.cues { { 1.5, sounds.explosion, effects.blast { position = { 0, 2.6, -1 }, scale = 0.6 }, engine_fire() },
      { 3, sounds.alarm } },
  })
  local falling = helicopter(look, { at = { 1, 13, -3 }, face = -20, engine_fire(),
    moves = { { IMPACT, WRECK, angles = { 6, 235, 24 }, ease = "InQuad" } },
  })
  local crash_camera = shots.within { { 3, on = falling, up = 1.5, from = { -3, 2, -18 }, to = { -3, 2.5, -11 },
    fov = 45, say = "It crashes into the street!" } }
  local blast = cast.group { effects.blast { position = { 3, 1, 5 }, scale = 2.6 },
    audio.Source { clip = sounds.big_explosion } }
  return {
    set = sets.street("AS", "RZ"), call = AttendCall_HeliCopter,
    caller = "POLICE", report = "A helicopter has crashed in the street. It is burning and the pilot is hurt!",
    reply = "I will deal with the fire and bring my equipment. Stand back.",
    director = CutScene_HeliCopter {
      H1 = cast.group { cruising, shots.within {
        { 5, on = cruising, up = 1.5, ride = { { 9, 4, -13 }, { 13, 4, -4 } },
          say = "A pilot flies home over the town." },
        { 5, on = cruising, up = 1.5, ride = { { -7, 2, 8 }, { -3, 2.4, 9 } } },
      } },
      H2 = cast.group { failing, shots.within {
        { 4.5, on = failing, up = 1.8, ride = { { 11, 4, -6 }, { 10, 3, -9 } }, say = "The engine catches fire!" },
        { 5.4, on = failing, up = 1.5, ride = { { -6, 9, -15 }, { -3, 3, -16 } }, say = "He is losing control." },
      } },
      H3 = cast.group { falling, crash_camera, blast,
        cast.cues { { IMPACT, show(blast), hide(falling), wreck(look) } } },
      Ch3 = crash_camera, Blast = blast,
      Cc = shots.camera(police.takes(POLICE_SECONDS, POLICE_STOP)),
      PoliceCars = cast.group { police.car(POLICE_SECONDS, POLICE_STOP, true) },
      Police = cast.group { police.officer { -2.5, 2 },
        shots.closing({ 0.3, 2 }, 9.5, "The pilot lies beside the burning wreck.") },
      PoliceMan = ref "Officer",
    },
  }
end
