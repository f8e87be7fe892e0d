--- A sports car jumps the lights and rams a van, whose driver is trapped. It plays at double speed.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local kit = require "ui.kit"
local marks = require "rescue.films.kit.marks"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local TEMPO = 0.5
local OPENING = 8                                  -- seconds before the van's journey
local VAN_SECONDS, RACER_SECONDS = 35, 25          -- from setting off to the crash
local VAN_ROUTE = { { -57.2, 20 }, { -57.2, -51 }, { -51, -57.2 }, { -3, -57.2 }, { 3.2, -51 }, { 3.2, 2.5 } }
local RACER_ROUTE = { { -30, 50.8 }, { 46, 50.8 }, { 50.8, 46 }, { 50.8, 8 }, { 46, 3.2 }, { 6.4, 3.2 } }
local WRECK = { -1.5, 5 }

--- A vehicle that rounds the route's corners on a curve and covers it in about `seconds`.
local function traveller(kind, spec, route, seconds, on_arrival)
  local points, length = {}, 0
  for index, place in ipairs(route) do
    points[index] = marks.point(place)
    length = length + marks.distance(points[math.max(index - 1, 1)], points[index])
  end
  spec.at = route[1]
  spec[1] = kits.SplineMover {
    points = points, speed = length / seconds, startOnEnable = false,
    events = { { point = #points, actions = on_arrival or {} } },
  }
  local car, vehicle = cast.vehicle(kind, spec)
  for _, wheel in ipairs(vehicle.wheels) do cast.spin(wheel.object, { 360, 0, 0 }, 0.6) end
  return car
end

local function crash(look)
  return cast.group { name = "Crash",
    cast.vehicle("van", { name = "Wreck", color = palette.white, driver = look, driving = "trapped",
      at = { 3.2, 2.5 }, face = 0,
      moves = {
        { 1.2, { 0.4, 4.2 }, angles = { 0, -45, 22 }, hop = 0.5 },
        { 2.6, WRECK, angles = { 2, -80, 0 }, ease = "OutQuad" },
      },
      effects.smoke { position = { 0, 1, 1.9 }, scale = 0.6 },
    }),
    (cast.vehicle("sports", { color = palette.red, at = { 6.4, 3.2 }, face = -90,
      moves = { { 2.2, { 3.6, 6.5 }, angles = { 0, -140, 0 }, ease = "OutQuad" } },
    })),
    things.debris { position = { 2.5, 0, 2.5 } },
    cast.cues { { 0, sounds.crash, sounds.glass, effects.hit { position = { 4.2, 1, 2.5 }, scale = 4 } },
      { 0.1, effects.dust { position = { 3.5, 0.3, 2.5 }, scale = 3 } } },
  }
end

local function runner(look, from, to, rests)
  local own = { name = look, shown = false, at = from, tempo = TEMPO, clips = { rests },
    reactions = { { "Running", "run" } } }
  own[1] = kits.WaypointMover { points = { marks.point(from), marks.point(to) }, speed = 2.3, startOnEnable = false,
    events = { { point = 2, actions = call(ref(look), "playState", rests) } },
  }
  return cast.person(look, own)
end

local function fade()
  local veil = kit.image { color = "#0B1020", blocks = false }
  table.insert(veil, anim.ClipPlayer { clips = { require("art.animation.clip").new { name = "Fade",
    { 0, { [":ui.Image.color"] = "#0B1020" } }, { 1.2, { [":ui.Image.color"] = "#0B102000" } },
  } } })
  return kit.canvas { name = "Fade", shown = false, order = 19, veil }
end

return function(emergency)
  local officer = police.officer({ -4.4, 3 }, TEMPO)
  local collision = { show(ref "Crash"), hide(ref "Van"), hide(ref "Racer") }
  local postman = cast.person(emergency.look, { name = "Postman", at = { -53.5, 24 }, tempo = TEMPO,
    moves = { { 6, { -55.4, 19.8 }, "walk" }, { OPENING, "wave", face = 150 } },
  })
  local director = CutScene2 {
    FadeinPannel = fade(),
    Cars = {
      traveller("van", { name = "Van", color = palette.white, driver = emergency.look, face = 180 }, VAN_ROUTE,
        VAN_SECONDS, collision),
      traveller("sports", { name = "Racer", color = palette.red, driver = "thug_1", face = 90 }, RACER_ROUTE,
        RACER_SECONDS),
    },
    Civilian = { postman, runner("woman_3", { -3, 15 }, { -4.9, 5.8 }, "worry"),
      runner("man_5", { 6, -6 }, { 0.8, 2 }, "stoop") },
    Cameras = {
      shots.camera { shown = true,
        { OPENING, on = postman, from = { -50, 2.4, 12 }, to = { -52, 1.7, 14.5 },
          say = "A postman starts his round." } },
      shots.camera { { 13, on = "Van", ride = { { 6, 1.6, -6 }, { 4, 3, -9 } }, say = "He drives into town." } },
      shots.camera { { 4, on = "Racer", ride = { { 6, 1, -4 }, { 4, 1.2, -4 } }, up = 0.6,
        say = "Across town, a racer is in a hurry." } },
      shots.camera {
        { 6, on = "Van", ride = { { 7, 2, 5 }, { 8, 3, 4 } }, say = "The van heads for the crossroads..." },
        { 6, on = "Racer", ride = { { 4, 1.2, -7 }, { 2, 2, -7 } }, up = 0.6, say = "...and so does the racer." },
        { 6, on = "Van", ride = { { -3, 3, -9 }, { -3, 4, -10 } }, look = { 0, 1, 4 },
          say = "The van has the green light." },
      },
      shots.camera { { 7, look = { 3, 1, 2.5 }, from = { -4, 6, -14 }, to = { -3, 3.5, -10 },
        say = "The racer does not stop!" } },
      shots.camera { { 5, on = "Wreck/Driver", up = 0.8, from = { -4.5, 1.8, -1 }, to = { -3, 1.7, 0.8 },
        say = "The door is jammed. The postman is trapped." } },
      shots.camera { { 7, look = { -1, 1, 4 }, from = { 2, 5, -10 }, to = { 0, 3.5, -7 },
        say = "People run to help." } },
    },
    PoliceMan = cast.group { officer, cast.police_car { from = 14, stop = 12, seconds = 1 },
      shots.closing({ -2.4, 4 }, 8.5, "They cannot get him out.") },
  }
  return {
    set = sets.street("SA", "SZ"), director = director, call = AttendCall2,
    caller = "POLICE", report = "A van was rammed at the crossroads. The driver is locked inside and hurt!",
    reply = "I am bringing the cutter. Keep him calm, I am on my way.",
    crash(emergency.look),
    cast.cues {
      { 0, hide(ref "Van/Driver") },
      { OPENING, show(ref "Van/Driver"), call(director, "SartMoving"), sounds.engine_start },
    },
  }
end
