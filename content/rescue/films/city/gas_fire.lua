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

--- The steps of the leak: the gas smokes, catches fire, flares up and blows up.
local LEAK = { { 0, "Smg" }, { 3, "Fire" }, { 6, "BigFire" }, { 9, "Blast" } }
local BLAST_OUT = 11

local function leak_effects()
  local function effect(kind, scale) return effects[kind] { position = CYLINDER, scale = scale, shown = false } end
  return {
    Smg = effects.dust_trail { position = { 2.6, 0.3, 4.5 }, scale = 1.6, shown = false },
    Fire = effect("fire", 0.5), BigFire = effect("fire", 1.2), Blast = effect("blast", 1.8),
  }
end

--- The leak's effect chain continues the film when the blast is over. In the second cut the leak's own cues run
--- it and then call `resume`.
local function leak(look, resume)
  local parts, chain = leak_effects(), false
  if resume then
    local cues = {}
    for index, step in ipairs(LEAK) do cues[index] = { step[1], show(parts[step[2]]) } end
    cues[#cues + 1] = { BLAST_OUT, hide(parts.Blast), resume }
    chain = cast.cues(cues)
  else
    chain = Do_Gass(parts)
  end
  return cast.group { chain, parts.Smg, parts.Fire, parts.BigFire, parts.Blast, fallen_bicycle(),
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

local OPENING_TAKES = {
  { 4, on = "Cyclist", ride = { { -4.5, 1.4, 2 }, { -4, 1.4, -1.5 } }, say = "A man cycles home with a gas cylinder." },
  { 4, on = "Car", ride = { { -6, 1.5, -4 }, { -5, 1.3, -2 } }, say = "The driver is not watching the road." },
}
local CLOSE_UP = { 4, on = "Cyclist", look = { 1, 1, 2 }, ride = { { -2.5, 2, -5 }, { -3.5, 2.4, -6 } }, fov = 48 }
local WATCH = { 12, look = { 2.4, 1, 3.2 }, from = { -1, 3, -8 }, to = { 0.5, 2, -4 } }
local BLAST_VIEW = { 2, look = { 1.2, 1, 2.5 }, from = { -3, 8, -8 }, say = "The blast sets the car alight." }
local FLAMES_VIEW = { 8, look = { 0.3, 0.7, 1.5 }, from = { -4.5, 1.4, -2.5 }, to = { -1, 1.8, -4.5 },
  say = "The cyclist lies close to the flames." }
-- The second cut waits longer for the police, and watches the car that has come.
local RETAKE_POLICE_WAIT = 17

--- The cameras of the first cut: each step cuts from one to the next.
local function first_cut_cameras(cars)
  return {
    CamCar = shots.camera(OPENING_TAKES), CamS = shots.camera { CLOSE_UP }, CamM = shots.camera { WATCH },
    CamE = shots.camera { BLAST_VIEW }, CamFi = shots.camera { FLAMES_VIEW },
    PCam = shots.camera(police.takes(POLICE_SECONDS, POLICE_STOP)), PoliceCars = cars,
  }
end

--- The last take again, held still where it ended, without its caption.
local function held(take)
  local hold = { 1, on = take.on, look = take.look, up = take.up, fov = take.fov }
  if take.ride then hold.ride = { take.ride[2] or take.ride[1] } else hold.from = take.to or take.from end
  return hold
end

--- The cameras of the second cut, which switches none off: each lies over the one before it and falls silent
--- when its takes are over. The first is on from the start, and the police car brings its own.
local function second_cut_cameras(cars)
  local function over(layer, takes)
    takes.over = layer
    takes[#takes + 1] = held(takes[#takes])
    return shots.camera(takes)
  end
  local opening = over(0, { OPENING_TAKES[1], OPENING_TAKES[2], CLOSE_UP })
  opening.shown = true
  local police_takes = police.takes(POLICE_SECONDS, POLICE_STOP, true)
  police_takes[#police_takes + 1] = { RETAKE_POLICE_WAIT - POLICE_SECONDS, on = "Patrol",
    from = { -5.5, 2, POLICE_STOP - 8.5 } }
  table.insert(cars, over(4, police_takes))
  return {
    CamS = opening, CamM = over(1, { WATCH }), CamE = over(2, { BLAST_VIEW }), CamFi = over(3, { FLAMES_VIEW }),
    PoliceCars = cars,
  }
end

--- `cut` "retake" gives the second cut of the film, which has no phone call of its own: its button hands over.
return function(emergency, cut)
  local retake = cut == "retake"
  local cars = cast.group { police.car(POLICE_SECONDS, POLICE_STOP, true) }
  local fields = retake and second_cut_cameras(cars) or first_cut_cameras(cars)
  local director = (retake and CutScene_Gazelle or CutScene_Fire)(fields)
  director.Cyc_Car = approach(emergency.look)
  director.Cycender = leak(emergency.look, retake and call(director, "NextW"))
  director.Man = cast.person(emergency.look, { shown = false, at = THROWN, face = 100, clips = { "lie" } })
  director.Dummy = cast.group {
    fallen_bicycle(), things.scorch { position = CYLINDER }, things.debris { position = CYLINDER },
    (cast.vehicle("hatchback", { color = palette.charcoal, at = STOPPED, face = -40 })),
  }
  director.Fire = { cast.group { effects.fire { position = { 3.5, 0.4, 6 }, scale = 1.9 }, cast.sound(sounds.fire) } }
  director.Police, director.PoliceMan = cast.group { police.officer { -2.2, 1.6 } }, ref "Officer"
  director.PoliceCamera = shots.camera { over = retake and 5 or nil,
    shots.closing_take({ 0.3, 1.5 }, 8.5, "The fire must be put out first.") }
  return {
    set = sets.street("AS", "SZ"), director = director,
    call = not retake and AttendCall_Fire or nil, answer = retake and call(director, "OnPanel") or nil,
    caller = "POLICE", report = "A gas cylinder has exploded. A car is on fire and a cyclist is down!",
    reply = "Keep people away from the flames. I am bringing the extinguisher.",
  }
end
