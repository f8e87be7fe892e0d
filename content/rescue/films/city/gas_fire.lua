--- A car clips a cyclist who carries a gas cylinder, and the cylinder blows up.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local MEETING = 13.5
local CYLINDER = { 2.6, 0, 4.5 }
local STOPPED = { 4.6, 6.2 }
local THROWN = { -0.6, 0.6 }
local POLICE_SECONDS, POLICE_STOP = 8, 11

local function fallen_bicycle() return things.bicycle { position = { 0.8, 0.1, 3.6 }, rotation = { 0, 50, 85 } } end

local function approach(look)
  return cast.group { shown = true,
    cast.prop { name = "Cyclist", at = { 3.2, -45 }, moves = { { MEETING, { 3.2, 3 } } },
      things.bicycle(), things.gas_cylinder { position = { 0, 0.76, -0.68 } },
      cast.person(look, { clips = { "pedal" } }),
    },
    (cast.vehicle("hatchback", { name = "Car", color = palette.blue, driver = "woman_4", at = { 58, 3.2 },
      moves = { { MEETING, { 5.4, 3.2 } } }, cast.sound(sounds.engine, 0.3),
    })),
  }
end

local function leak(look)
  local function effect(kind, scale) return effects[kind] { position = CYLINDER, scale = scale, shown = false } end
  local chain = Do_Gass {
    Smg = effects.dust_trail { position = { 2.6, 0.3, 4.5 }, scale = 1.6, shown = false },
    Fire = effect("fire", 0.5), BigFire = effect("fire", 1.2), Blast = effect("blast", 1.8),
  }
  return cast.group { chain, chain.Smg, chain.Fire, chain.BigFire, chain.Blast, fallen_bicycle(),
    cast.prop { at = { 3.2, 1, 2.4 }, face = 0, things.gas_cylinder(),
      moves = { { 0.7, { 2.9, 0.22, 4.5 }, angles = { 0, 0, 450 }, hop = 1 } },
    },
    cast.vehicle("hatchback", { color = palette.blue, at = { 5.4, 3.2 }, face = -90,
      moves = { { 0.8, STOPPED, angles = { 0, -40, 0 }, ease = "OutQuad" } },
    }),
    cast.person("woman_4", { at = { 5.5, 3.6 }, face = -80, moves = { { 3.3, "worry" }, { 8, { 26, 0 }, "flee" } } }),
    cast.person(look, { at = { 3.2, 0.6, 3 }, face = 0,
      moves = {
        { 0.6, { 0.9, 2 }, "fall", face = 60, hop = 0.8 }, { 9, "sprawl" }, { 9.6, THROWN, "lie", face = 100, hop = 1 },
      },
    }),
    cast.cues {
      { 0, sounds.crash, "The car clips the bicycle." }, { 1.5, sounds.spray, "Gas hisses from the cylinder..." },
      { 3.3, "...and catches fire!" }, { 9, sounds.big_explosion, "It explodes!" },
    },
  }
end

return function(emergency)
  local cars = cast.group { police.car(POLICE_SECONDS, POLICE_STOP, true) }
  return {
    set = sets.street("AS", "SZ"), call = AttendCall_Fire,
    caller = "POLICE", report = "A gas cylinder has exploded. A car is on fire and a cyclist is down!",
    reply = "Keep people away from the flames. I am bringing the extinguisher.",
    director = CutScene_Fire {
      Cyc_Car = approach(emergency.look), Cycender = leak(emergency.look),
      Man = cast.person(emergency.look, { shown = false, at = THROWN, face = 100, clips = { "lie" } }),
      Dummy = cast.group {
        fallen_bicycle(), things.scorch { position = CYLINDER }, things.debris { position = CYLINDER },
        (cast.vehicle("hatchback", { color = palette.charcoal, at = STOPPED, face = -40 })),
      },
      Fire = { cast.group { effects.fire { position = { 3.5, 0.4, 6 }, scale = 1.9 }, cast.sound(sounds.fire) } },
      CamCar = shots.camera {
        { 4, on = "Cyclist", ride = { { -4.5, 1.4, 2 }, { -4, 1.4, -1.5 } },
          say = "A man cycles home with a gas cylinder." },
        { 4, on = "Car", ride = { { -6, 1.5, -4 }, { -5, 1.3, -2 } }, say = "The driver is not watching the road." },
      },
      CamS = shots.camera { { 4, on = "Cyclist", look = { 1, 1, 2 }, ride = { { -2.5, 2, -5 }, { -3.5, 2.4, -6 } },
        fov = 48 } },
      CamM = shots.camera { { 12, look = { 2.4, 1, 3.2 }, from = { -1, 3, -8 }, to = { 0.5, 2, -4 } } },
      CamE = shots.camera { { 2, look = { 1.2, 1, 2.5 }, from = { -3, 8, -8 },
        say = "The blast sets the car alight." } },
      CamFi = shots.camera { { 8, look = { 0.3, 0.7, 1.5 }, from = { -4.5, 1.4, -2.5 }, to = { -1, 1.8, -4.5 },
        say = "The cyclist lies close to the flames." } },
      PCam = shots.camera(police.takes(POLICE_SECONDS, POLICE_STOP)), PoliceCars = cars,
      Police = cast.group { police.officer { -2.2, 1.6 } }, PoliceMan = ref "Officer",
      PoliceCamera = shots.camera { shots.closing_take({ 0.3, 1.5 }, 8.5, "The fire must be put out first.") },
    },
  }
end
