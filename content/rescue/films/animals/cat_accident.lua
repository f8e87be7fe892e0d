--- At the reserve's lodge a cat chases a ball onto the track, in front of a car.
local animal = require "art.animals.animal"
local buildings = require "art.city.buildings"
local cast = require "rescue.films.kit.cast"
local clip = require "art.animation.clip"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local model = require "art.model"
local palette = require "art.palette"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local IMPACT = 30.5
local LANE = -0.9 -- of the car, on the track that runs north through the origin
local YARD = -7 -- the lodge's yard, where the cat plays
local DASH = 28 -- when the cat runs after the ball, and the camera cuts to the track
local DASH_PATH = { { YARD, 0, 20.5 }, { -4.4, 0, 19.9 }, { -0.8, 0, 19.6 } }
local DASH_SPEED = 2.4 -- it reaches the car's lane as the car does

local function on_pavement(z) return { YARD, 0, z } end

local function lodge()
  return sets.country("reserve", { way = "dirt", clearing = { -22, 6, 8, 44 },
    buildings.new { kind = "house", variant = 3, position = { -15, 0, 27 }, yaw = 270 },
    sets.prop("parasol", -8.5, 33, 1, 0), sets.prop("bench", -9.5, 31, 1, 90), sets.prop("flowers", -9, 21),
    sets.prop("acacia", -13, 15, 1.2), sets.prop("bush", -4.5, 36), sets.prop("picket_fence", -12, 37, 1, 0),
    things.sign("LODGE", { -4.2, 0, 13 }, palette.pine),
  })
end

local function ball()
  local mesh = shapes.sphere { radius = 0.11, at = { 0, 0.11, 0 }, color = palette.red, mottle = 0.2 }
  return cast.prop { at = on_pavement(24.5), model.part { mesh = mesh }, moves = {
    { 10 }, { 12, on_pavement(22.3), ease = "OutQuad" }, { 17.5 }, { 19.5, on_pavement(20), ease = "OutQuad" }, { 26 },
    { 27, { -4.7, 0, 19.8 } }, { 32, { 3.8, 19 }, ease = "OutQuad" },
  } }
end

--- The car's emergency stop: its brake lights come on and its nose dips, when "Count" becomes 2.
local BRAKING = graph.new { parameters = { Count = 0 },
  { "Driving", clip.new { name = "Driving", { 0, { ["BrakeLights:active"] = false } } } },
  { "Braking", clip.new { name = "Braking",
    { 0, { ["BrakeLights:active"] = true } }, { 0.3, { Body = { 4, 0, 0 }, ["BrakeLights:active"] = true } },
    { 1, { ["BrakeLights:active"] = true } } } },
  transitions = { { "Driving", "Braking", "Count == 2", fade = 0.1 } },
}

--- The same cat, making for the track by its own way; it drops when the car strikes it at the end of its path.
local function dashing(species)
  local clips = {}
  for index, name in ipairs { "Run", "Idle" } do clips[index] = { name, animal.clip(species, name) } end
  clips.parameters, clips.transitions = { idle = false }, { { "Run", "Idle", "idle", fade = 0.1 } }
  return animal.new { species = species, name = "Runner", shown = false, scale = 1.4, graph = graph.new(clips),
    position = DASH_PATH[1], rotation = { 0, 100, 0 },
    nav.Agent { speed = DASH_SPEED, acceleration = 30, stoppingDistance = 0.1, radius = 0.2 },
    kits.WaypointMover { points = DASH_PATH,
      events = { { point = #DASH_PATH, actions = call(ref "Runner", "CatAccident.Hit") } } },
    CatAccident {},
  }
end

return function(emergency)
  local cat = cast.animal(emergency.species, { name = "Cat", scale = 1.4, at = on_pavement(31), moves = {
    { 9.5, on_pavement(25), "Walk" }, { 10.6, "Attack Paw" }, { 12.5, on_pavement(22.8), "Trot" }, { 17, "Sit" },
    { 18.2, "Attack" }, { 20, on_pavement(20.5), "Trot" }, { 25.5, "Sit" }, { 26.8, "Attack Paw", face = 130 },
  } })
  local runner = dashing(emergency.species)
  local car, model = cast.vehicle("hatchback",
    { name = "Car", color = palette.coral, driver = "woman_2", at = { LANE, 215 }, moves = {
    { IMPACT - 1, { LANE, 26 } }, { IMPACT + 0.3, { LANE, 22.3 }, ease = "OutQuad" },
  } })
  car.tag = "DrivingCar"
  table.insert(car, physics.Body { kinematic = true })
  table.insert(car, physics.BoxCollider(model.hull))
  table.insert(car, anim.Animator { graph = BRAKING })
  local function cat_take(ride, caption) return { 4, on = cat, up = 0.3, ride = ride, say = caption } end
  return {
    set = lodge(), call = AttendCall_Cat,
    caller = "DRIVER", report = "A cat ran under my car! It is alive, but its leg is hurt.",
    reply = "Keep it warm. I will carry it to the vet myself.",
    director = CatAccidentScene {
      camCt = shots.camera {
        cat_take({ { 1.2, 0.6, -2.4 }, { 1.6, 0.5, -1.2 } }, "A cat goes out for a stroll."),
        cat_take({ { 1.3, 0.6, -2.8 } }, "It finds a ball."),
        cat_take({ { 0.8, 0.5, -2.6 }, { 1.4, 0.9, -2.4 } }, "What a game!"),
        cat_take({ { 0.4, 1, -3 }, { 0.6, 1.4, -3.8 } }, "The ball rolls onto the track..."),
      },
      camCr = shots.camera {
        { 4, on = car, ride = { { 5, 1.6, 6 }, { 5.5, 1.6, 2 } }, say = "A visitor drives through the reserve." },
        { 4, on = car, ride = { { 3, 4, -9 } }, say = "She is nearly at the lodge." },
        { 4, on = car, ride = { { -5, 1.4, -5 }, { -1, 2, -7 } }, say = "She does not see the cat." },
      },
      camM = shots.camera { { 6, look = { -1.5, 0.5, 19.5 }, from = { 1.8, 1.6, 12.5 }, to = { 1.3, 1.2, 14 },
        say = "...and the cat runs after it!" } },
      Dost = cast.group {
        cast.caller("woman_2", { at = { -1.1, 18.3 }, face = 130, tempo = 0.5 }),
        shots.closing({ -0.5, 17.8 }, 4.6, "The cat is hurt."), cast.cues { { 0, hide(ref "Car/Driver") } },
      },
    },
    cat, runner, car, ball(), sets.walkable({ -4, 20 }, { 12, 8 }),
    -- Where the driver sees the cat and stands on the brakes.
    object { name = "BrakingPoint", position = { LANE, 0.8, 24.5 },
      physics.BoxCollider { size = { 3, 1.6, 0.5 }, isTrigger = true }, Hitcar {} },
    cast.cues { { DASH, hide(cat), show(runner) } },
    cast.cues {
      { 1, sounds.cat }, { IMPACT - 1, sounds.skid_once },
      { IMPACT, sounds.cat, effects.hit { position = { -0.7, 0.4, 19.3 } } },
    },
  }
end
