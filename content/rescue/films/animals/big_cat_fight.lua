--- The gate between the reserve's tiger and its lion comes open, and the lion loses the fight.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local ranger = require "rescue.films.kit.ranger"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local zoo = require "rescue.films.kit.zoo"

local GATE_X, GATE_LIFT = -6, 2.7
local BARS = { height = 2.6, bars = true, color = palette.slate }
local FIGHT_SECONDS = 7.8 -- from the pair's appearing to the end of its camera
local FIGHT_PATH = { { -4, 0, 0 }, { -3.5, 0, 0.12 }, { -2.9, 0, 0 } }

local function gate(x, tween)
  tween.from, tween.to, tween.enabled = { x, 0, 0 }, { x, GATE_LIFT, 0 }, false
  return object { position = tween.from, kits.Tween(tween), sets.fence({ { 0, -1.5 }, { 0, 1.5 } }, BARS) }
end

local function cages()
  local list = { zoo.pen { -6, 0, 26, 16 }, zoo.sign("TIGER", -12, 7.6), zoo.sign("LION", 1, 7.6),
    sets.prop("boulder", 4, 5.5, 0.9), sets.prop("acacia", 5.5, 12) }
  list[#list + 1] = sets.fence({ { GATE_X, 1.5 }, { GATE_X, 8 } }, BARS)
  list[#list + 1] = sets.fence({ { GATE_X, -1.5 }, { GATE_X, -2.5 } }, BARS)
  list[#list + 1] = sets.fence({ { GATE_X, -2.5 }, { GATE_X, -8 } }, { color = palette.slate })
  return zoo.grounds(list)
end

local function blows()
  local cues = {}
  for index, time in ipairs { 1.4, 2.6, 3.8, 4.8 } do
    cues[index] = { time, sounds.growl, sounds.hit_1, effects.hit { position = { -1.5, 1, 0 } } }
  end
  return cues
end

return function(emergency)
  local tiger = cast.animal("tiger", { at = { -14, 3 }, clips = { "Walk", "Attack" }, moves = {
    { 6, { -8, 0 }, "Walk" }, { 8, "Roar", face = 90 }, { 16 }, { 22, "Roar" }, { 25, { -3.6, 0 }, "Walk" },
  } })
  local lion = cast.animal(emergency.species, { at = { 2, 3 }, clips = { "Walk", "Attack" }, moves = {
    { 6, { -4, 0 }, "Walk" }, { 8, "Roar", face = -90 }, { 16 }, { 20, { 0.2, 0 }, "Walk" }, { 25, "Roar", face = -90 },
  } })
  local fight_camera = shots.within { name = "FightCamera",
    { 5.5, look = { -1.2, 0.8, 0 }, from = { -3, 1.2, -6 }, to = { 0, 1.5, -6.5 }, say = "They fly at each other!" },
    { 2.3, look = { -1, 0.6, 0 }, from = { 1, 3, -5.5 }, say = "The lion is down." },
  }
  local last_tiger = cast.animal("tiger", { name = "LastTiger", shown = false, at = { -2.9, 0 }, face = 90,
    moves = { { 2.4, { -8.5, 0 }, "Trot" }, { 6, { -12, 2 }, "Walk" }, { 7, "Sit" } },
  })
  local last_camera = shots.lens { position = { -2, 2.5, -7 }, TigerLionFightCam { camTarget = last_tiger },
    cast.cues { { 0, "The gate drops behind the tiger." } } }
  local cues = blows()
  cues[#cues + 1] = { FIGHT_SECONDS, hide(fight_camera), show(last_camera) }
  local middle = gate(GATE_X, { duration = 1.5, ease = "InOutSine" })
  local last = gate(GATE_X, { duration = 3.5, ease = "OutQuad" })
  last.shown = false
  cues[#cues + 1] = { 5.85, hide(middle), show(last) }
  local function half(subject, viewport, seconds, ride, caption, shown)
    return shots.camera { viewport = viewport, shown = shown,
      { seconds, on = subject, up = 0.7, ride = { ride }, fov = 55, say = caption } }
  end
  local function snarl(subject, x, caption)
    return shots.camera { { 2, on = subject, look = { -x / 5, 0.8, 0 }, ride = { { x, 1.3, -3.6 } }, say = caption } }
  end
  return {
    set = cages(), call = AttendCall_TvsL,
    caller = "KEEPER", report = "The tiger got into the lion's cage! It is locked up again, but the lion is wounded.",
    reply = "Keep that gate shut. I will come for the lion.",
    director = TigerLionFight {
      Tiger = tiger, Lion = lion, MidCage = middle, LastCage = last,
      -- It closes in on the lion between its blows.
      TigerT = cast.animal("tiger", { shown = false, at = FIGHT_PATH[1], clips = { "Walk", "Attack", "Attack Paw" },
        kits.SplineMover { points = FIGHT_PATH, speed = 0.6 }, TigerFight {} }),
      LionT = cast.animal(emergency.species, { shown = false, at = { 0.2, 0 }, clips = { "Walk", "Attack", "Death" },
        moves = { { 1, { -0.1, 0 } }, { 4.9 }, { 5.5, { 0.3, 0 }, face = -250 } }, fight_camera, cast.cues(cues),
      }),
      LastTiger = last_tiger,
      Tarcam1 = half(tiger, shots.LEFT_HALF, 6, { 1.5, 1.3, -4.5 }, "A tiger and a lion live side by side.", true),
      Tarcam2 = half(lion, shots.RIGHT_HALF, 6, { -1.5, 1.3, -4.5 }, nil, true),
      Tcam = half(tiger, shots.LEFT_HALF, 2, { 1.6, 1.1, -3.2 }, "They cannot stand each other."),
      Lcam = half(lion, shots.RIGHT_HALF, 2, { -1.6, 1.1, -3.2 }),
      LaCam = snarl(lion, 1.5, "They batter the gate between them."), TaCam = snarl(tiger, -1.5),
      Midcam = shots.camera { { 5, look = { -3.6, 0.8, 0 }, from = { -2, 5, -11 }, to = { -3, 4, -9.5 },
        say = "The lock gives way." } },
      Mccam = shots.camera { { 4, look = { -3.4, 1.6, 0 }, from = { 0.5, 2, -7.5 }, say = "The gate slides open!" } },
      Lcam2 = fight_camera, Lastcam = last_camera,
      Dost = cast.caller(ranger, { shown = false, at = { -1.7, 1.5 }, face = 140, tempo = 0.7 }),
      Dcam = shots.camera { shots.closing_take({ -0.4, 0.5 }, 6, "The keeper hurries in.") },
    },
    cast.cues { { 6, sounds.roar }, { 8.3, sounds.metal_hit }, { 10.3, sounds.metal_hit }, { 12.3, sounds.metal_hit },
      { 14.3, sounds.metal_hit } },
  }
end
