--- A tiger stalks a gazelle and runs it down; during the call it flees from the rangers' jeep.
local animal = require "art.animals.animal"
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local ranger = require "rescue.films.kit.ranger"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"

local CHASE_SECONDS = 11
local GRAZING, LAIR = { -88, 0 }, { -99, 1 }
local KILL = { -0.6, 1.9 }
local LAIR_IN_TREES = { 6, 0, 40 } -- where the tiger runs off to; it is out of sight before it gets there
local RUN_PACE = 0.7 -- of its run

--- The tiger at its kill, which runs off into the trees when the rangers' jeep drives up close.
local function runaway()
  return cast.animal("tiger", { name = "Runaway", at = KILL, face = 160, clips = { "Eating", "Run" },
    physics.Body { kinematic = true },
    physics.BoxCollider { size = { 9, 3, 9 }, center = { 0, 1.5, 0 }, isTrigger = true },
    physics.SphereCollider { radius = 0.6, center = { 0, 0.8, 0 }, isTrigger = true },
    nav.Agent { enabled = false, speed = animal.speed("tiger", "Run") * RUN_PACE, radius = 0.6 },
    TigerEscape { destinationPoints = { ref "Lair" } },
  })
end

--- The rangers' jeep, which drives up during the call, and the walkable ground and the trees where the tiger flees.
local function patrol()
  local jeep, model = cast.vehicle("pickup", { name = "Vehicle", color = palette.pine, driver = ranger,
    at = { -26, 4.5 }, face = 90, moves = { { 2.5, { -6, 4.5 }, ease = "OutQuad" } } })
  table.insert(jeep, physics.Body { kinematic = true })
  table.insert(jeep, physics.BoxCollider(model.hull))
  return cast.group { shown = true, jeep,
    object { name = "Lair", position = LAIR_IN_TREES },
    object { tag = "Destiny", position = { LAIR_IN_TREES[1], 1, LAIR_IN_TREES[3] - 8 },
      physics.BoxCollider { size = { 16, 3, 2 }, isTrigger = true } },
    sets.walkable({ 3, 18 }, { 26, 52 }),
  }
end

return function(emergency)
  local prey = emergency.species
  local opening = cast.group { name = "Opening", shown = true,
    cast.animal(prey, { name = "Grazer", at = { -92, 0.5 }, moves = { { 5, GRAZING, "Walk" }, { 11, "Eat" } } }),
    cast.animal("tiger", { name = "Stalker", at = { -108, 1.5 }, moves = { { 10.5, LAIR, "Walk" } } }),
  }
  local prey_camera = shots.within { name = "PreyCamera",
    { 3, look = { -87.6, 1, 0 }, from = { -84.8, 1.2, -2.4 }, say = "The gazelle lifts its head." },
  }
  local runner = cast.animal(prey, { shown = false, at = GRAZING, moves = { { CHASE_SECONDS, { -4, 0 }, "Run" } } })
  local chaser = cast.animal("tiger", { shown = false, at = LAIR, moves = { { CHASE_SECONDS, { -7.5, 0.6 }, "Run" } } })
  local pounce_camera = shots.within { name = "PounceCamera",
    { 1, look = { -3, 0.9, 0 }, from = { -3, 1, -6.5 }, to = { -1.5, 1, -6 }, say = "The tiger springs!" },
  }
  local pouncer = cast.animal("tiger",
    { shown = false, at = { -7, 0.6 }, clips = { "JumpLow", "Eating" }, pounce_camera,
    moves = { { 1, { -1.8, 0.6 }, hop = 0.7 }, { 1.9, { -0.6, 1.9 }, "Attack Paw", face = 160 } },
  })
  return {
    call = AttendCall_TigerAtkHerun,
    set = sets.country("savanna", { clearing = { -115, 14, -14, 9 },
      sets.prop("acacia", -92, 9, 1.2), sets.prop("bush", -97, 2.8), sets.prop("bush", -101, 3),
      sets.prop("rock", -85, 4),
      sets.prop("acacia", -104, 12), sets.prop("boulder", -76, 11), sets.prop("bush", -5.6, 2.6),
    }),
    caller = "RANGER", report = "A tiger has brought down a gazelle. It is running off now, and the gazelle is alive!",
    reply = "Stay where you are until it is gone. I am on my way.",
    director = TigerAtkHerun {
      MainCam = shots.camera {
        { 5.5, on = "Grazer", ride = { { 5, 2.5, -7 }, { 3, 1.2, -4.5 } }, say = "A gazelle grazes alone." },
        { 5, on = "Stalker", look = { 3, 0.7, 0 }, ride = { { -3, 1.5, -5 }, { -4.5, 1.6, -3 } },
          say = "It is being watched." },
      },
      T_Her = cast.group { cast.animal(prey, { at = GRAZING, face = 100 }), prey_camera,
        cast.cues { { 0, hide(opening) } } },
      T_HCam = prey_camera,
      T_Tig = cast.group {
        cast.animal("tiger", { at = LAIR, face = 100, clips = { "Roar" } }),
        shots.within { { 3, look = { -98.3, 0.8, 1 }, from = { -95, 0.9, -1.2 }, say = "A tiger!" } },
      },
      Sound = cast.group { audio.Source { clip = sounds.roar } },
      Herun = runner, Tiger = chaser,
      H_Cam = shots.camera { { 3, on = runner, ride = { { 5, 1.2, -2.5 }, { 3, 1.2, -4 } },
        say = "It runs for its life." } },
      T_Cam = shots.camera {
        { 3, on = chaser, up = 0.7, ride = { { 4.5, 0.9, -2.5 } } },
        { 3, on = chaser, look = { 2, 0.8, 0 }, ride = { { -3.5, 2, -3 } }, say = "The tiger is gaining." },
      },
      M_Cam = shots.camera { { 2, on = runner, look = { -3, 0.8, 0 }, ride = { { -1, 3, -11 } } } },
      A_Her = cast.animal(prey, { shown = false, at = { -4, 0 }, clips = { "Run", "Death" },
        moves = { { 1, { 0, 0 } } } }),
      A_Tig = pouncer, AT_Cam = pounce_camera,
      AH_Cam = shots.camera { { 1.1, look = { -0.3, 0.6, 0.3 }, from = { 2.5, 1.2, -4 } } },
      Dead = cast.animal(prey, { shown = false, face = 90, clips = { "Injured" } }),
      F_Cam = shots.camera { { 3, look = { -0.3, 0.5, 0.6 }, from = { 1, 3, -4 }, to = { -1, 2.4, -4.5 },
        say = "The gazelle is down." } },
      Run_Tig = cast.group { runaway(), patrol() },
      Dost = cast.group {
        cast.caller(ranger, { at = { -4.2, -0.6 }, face = 120, tempo = 0.7 }),
        shots.closing({ -1.8, 0 }, 7.5, "A ranger has seen it all."),
      },
    },
    opening,
    cast.cues { { 28.5, sounds.growl, effects.dust { position = { -0.3, 0.3, 0 }, scale = 1.5 } },
      { 29.6, hide(ref "AH_Cam") } },
  }
end
