--- In the reserve's enclosures an elephant breaks out of its pen, scatters the zebra and tramples the crocodile.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"
local zoo = require "rescue.films.kit.zoo"

local REARING = 37.5 -- when the elephant in the next pen rears up

local CROCODILE = { 10, 0 }
local BREAK = 16 -- the x of the elephant's fence
local TIMBER = { height = 1.7, color = palette.bark }
local POLICE_SECONDS, POLICE_STOP = 5.2, 7
local WILD_PATH = { { 18.3, 0, 0 }, { 12.6, 0, 0 }, { 10.6, 0, -1.8 }, { 15, 0, -7 }, { 24, 0, -70 } }
local WILD_SPEED = 4.5

local function grounds()
  return zoo.grounds { way = "dirt", clearing = { -24, 36, -30, 22 },
    zoo.pen { -11, -8, 12, 12, sign = "ZEBRA" }, zoo.sign("CROCODILE", 9, 7), zoo.sign("ELEPHANT", 23, 7.5),
    sets.surface(shapes.group { sets.patch(9.5, 1, 5.8, palette.sand), sets.patch(9, 3.4, 2.9, palette.water, 0.03),
      sets.patch(23, 0, 7, palette.earth) }),
    sets.fence({ { BREAK, 3 }, { BREAK, 8 }, { 30, 8 }, { 30, -8 }, { BREAK, -8 }, { BREAK, -3 } }, TIMBER),
    sets.prop("palm", 5, 5.5), sets.prop("rock", 12.5, 4.5), things.sign("WILDLIFE RESERVE", { 4.5, 0, -20 }, palette.orange),
  }
end

local function visitors(path, ...)
  local group = cast.group {}
  for index, look in ipairs { ... } do
    local x = path[1] + index * 0.9
    group[index] = cast.person(look,
      { at = { x, path[2] }, moves = { { 8, { x, path[2] + 10 }, "walk" }, { 9, "wave", face = path.face } } })
  end
  return group
end

local function broken_fence()
  local function plank(z, yaw)
    return cast.prop { at = { BREAK, 1, z }, face = 0,
      moves = { { 0.8, { BREAK - 2, 0.05, z * 2 }, angles = { 0, yaw, 88 }, hop = 1 } },
      sets.fence({ { 0, -1 }, { 0, 1 } }, TIMBER),
    }
  end
  return cast.group { plank(-2, 40), plank(2, -30),
    cast.cues { { 0, sounds.smash, sounds.elephant, effects.dust { position = { BREAK, 0.5, 0 }, scale = 3 } } },
  }
end

return function(emergency)
  local tours = { visitors({ -1.8, -26, face = -60 }, "man_3", "child", "woman_4"),
    visitors({ -2.6, -17, face = -90 }, "woman_1", "man_2"),
    visitors({ -0.5, -10, face = 90 }, "man_5", "woman_2") }
  local resident = cast.animal(emergency.species,
    { name = "Resident", at = { 6.5, -1 }, moves = { { 22 }, { 30, CROCODILE, "Walk" } } })
  local grazer = cast.animal("zebra", { name = "Grazer", at = { -9, -7 }, face = 120, clips = { "Eat" } })
  -- It stops at the fence and rears up before it charges.
  local calm = cast.animal("elephant", { name = "Calm", at = { 25, 3 }, clips = { "Eat", "Attack" }, moves = {
    { 26, "Eat", face = 230 }, { 33, { 21, 0 }, "Walk" }, { REARING, face = -90 }, { 39, { 18.3, 0 }, "Run" },
  }, Ele_Wait { Ele = ref "Calm", time_ = REARING } })
  -- It charges through the broken fence and halts over the crocodile; its strike, and the run that follows over the
  -- crocodile and away, are the film's.
  local wild = cast.animal("elephant", { name = "Wild", shown = false, at = WILD_PATH[1],
    clips = { "Run", "Idle", "Attack", "Run Attack" },
    kits.SplineMover { points = WILD_PATH, speed = WILD_SPEED,
      events = { { point = 2, actions = { call(ref "Wild", "pause"), call(ref "Wild", "play", "Idle") } } } },
    ElephantAttack {},
  })
  return {
    set = grounds(), call = AttendCall_CrocoEle,
    caller = "POLICE", report = "An elephant broke out of its pen and trampled the crocodile!",
    reply = "Let the keepers catch the elephant. I will see to the crocodile.",
    director = CrocoAccidentScene {
      Zoo1 = tours[1], Zoo2 = tours[2], Zoo3 = tours[3], Ele1 = calm, Ele2 = wild,
      Zebra = cast.animal("zebra", { shown = false, at = { -9, -7 }, face = 250, clips = { "Idle", "Trot" },
        kits.Tween { from = { -9, 0, -7 }, to = { -15, 0, -9 }, duration = 3, enabled = false,
          onFinished = call(ref "Zebra", "play", "Idle") },
      }),
      Croco = cast.animal(emergency.species,
        { shown = false, at = CROCODILE, face = 75, clips = { "Idle", "Death" }, CrocoAccident {} }),
      Cage1 = cast.group { shown = true, sets.fence({ { BREAK, -3 }, { BREAK, 3 } }, TIMBER) }, Cage2 = broken_fence(),
      cam = {
        shots.camera { { 10, look = { 1, 1.5, -18 }, from = { -4, 9, -38 }, to = { -2, 2.2, -29 },
          say = "A sunny day at the reserve." } },
        shots.camera { { 10, look = { -7, 1, -8 }, from = { -12, 4, -21 }, to = { -10, 2.8, -17 },
          say = "The zebra grazes." } },
        shots.lens { position = { 5, 2.2, -6 }, CrocoCam { target = resident },
          cast.cues { { 0, "The crocodile basks by its pool." } } },
        shots.camera { { 1, on = "Zebra", from = { -8, 1.5, -12 }, say = "Something is wrong." } },
        shots.camera { { 8, on = calm, up = 1.8, from = { 17.5, 3, -7.5 }, to = { 12, 3.2, -7 }, fov = 48,
          say = "The elephant is in a rage!" } },
        shots.camera { { 6.4, look = { 13, 1.5, 0 }, from = { 11, 3, -12 }, to = { 9, 2.2, -9 },
          say = "It breaks out and turns on the crocodile." } },
        shots.camera { { 2, look = { 11, 0.8, -1 }, from = { 4, 3.5, -7 }, say = "The crocodile is trampled." } },
        shots.camera(police.takes(POLICE_SECONDS, POLICE_STOP)),
      },
      P_Car = cast.group { cast.police_car { lane = 0, from = 45, stop = POLICE_STOP, seconds = POLICE_SECONDS } },
      PoliceMan = cast.group {
        cast.caller("police", { at = { 7.6, 0.9 }, face = 150, rests = "idle" }),
        shots.closing({ 9.2, 0.3 }, 6.5, "The crocodile does not move."),
      },
    },
    resident, grazer,
    cast.cues {
      { 30, hide(grazer) }, { 31, hide(resident) }, { 34, sounds.elephant },
      { 44, hide(tours[1]), hide(tours[2]), hide(tours[3]) },
      { 42.9, sounds.stomp, effects.hit { position = { 11, 0.5, 0 }, scale = 2 } },
      { 44.8, sounds.stomp, effects.dust { position = { 10.8, 0.3, 0 }, scale = 2 } },
    },
  }
end
