-- A town in which the platform's kits meet: a character, a car, a flying craft, traffic and walking people.
-- `crowd` multiplies the 8 cars and 12 people; `view` says whose camera is on: "Hero", "Car" or "Flyer".

local car = require "kits.car"
local clips = require "art.people.clips"
local environment = require "art.environment"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local people = require "art.people"
local props = require "art.props"
local vehicles = require "art.vehicles"

local SOLID = { "Default", "Building", "Environment" }
local LOOKS = { "man_1", "woman_1", "worker", "woman_2", "man_2", "police" }
local MODELS = { "saloon", "taxi", "van", "hatchback" }

local function hero(position, in_view)
  local moves = graph.new {
    parameters = { Speed = 0, IsGrounded = true },
    { "Grounded", blend = "Speed", { 0, clips.idle }, { 1, clips.sprint } },
    { "Fall", clips.fall, during = "not IsGrounded" },
  }
  return {
    object { name = "Hero", layer = "Player", position = position,
      physics.Body { mass = 50, frozenRotation = "All" },
      physics.CapsuleCollider { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 }, friction = 0 },
      kits.Character { runSpeed = 7.5, groundLayer = SOLID },
      kits.CharacterInput { camera = ref "HeroCamera", jumpButton = "Jump", enabled = in_view },
      anim.Animator { graph = moves, applyRootMotion = false },
      people.figure("spider_1", {}),
    },
    object { name = "HeroCamera", shown = in_view, kits.CharacterCamera { target = ref "Hero", walls = SOLID },
      object { name = "Lens", tag = "MainCamera", render.Camera {} },
    },
  }
end

local function traffic(city, count)
  local cars = {}
  for index, name in ipairs(MODELS) do
    local model = vehicles[name] {}
    cars[index] = template { name = name, layer = "Vehicle",
      kits.TrafficCar {}, physics.Body { kinematic = true }, physics.BoxCollider(model.hull), model.object,
    }
  end
  return object { name = "Traffic",
    kits.Traffic { Player = ref "Hero", count = count, stopFor = { "Player" }, cars = cars, lanes = city.lanes },
  }
end

-- Each walks to and fro between opposite corners of a block, and so must find the way round its buildings.
local function walkers(city, count)
  local crowd, walking = {}, graph.playing(clips.walk)
  for index = 1, count do
    local spots = city.blocks[({ 13, 12, 14, 8 })[index % 4 + 1]].pavement
    local from, to = spots[index // 4 % #spots + 1], spots[(index // 4 + #spots // 2) % #spots + 1]
    crowd[index] = people.figure(LOOKS[index % #LOOKS + 1], {
      name = "Walker", position = from.position,
      nav.Agent { speed = 1.4 },
      kits.WaypointMover { points = { to.position, from.position }, loopMode = "Loop" },
      anim.Animator { graph = walking },
    })
  end
  return crowd
end

return function(crowd, view)
  local city = require("art.city").build { map = { "RASOI", "SODAP", "HDADS", "ASZOR", "I_.PW" } }
  local street, square = city.junction(3, 4).position, city.block(2, 5).center
  local shell = vehicles.helicopter {}
  local driven = car.drivable {
    name = "Car", position = { square[1], 0, square[3] - 27 }, model = vehicles.sports {},
    handling = car.handling.saloon,
  }
  return scene {
    environment.outdoors { sky = "day" },
    city.object,
    object { name = "Ground", nav.Surface { center = { 0, 0.5, 0 }, size = { city.size[1], 2, city.size[2] } } },
    hero({ street[1] + 5.5, 0, street[3] }, view == "Hero"),
    props.ramp { name = "Ramp", position = { square[1], 0.12, square[3] - 8 }, scale = 0.7 },
    view == "Car" and { driven, car.camera { target = driven } },
    view == "Flyer" and {
      car.flying { name = "Flyer", position = { street[1], 1, street[3] }, model = shell, shell.object },
      car.camera { target = ref "Flyer", distance = 14, height = 5 },
    },
    traffic(city, 8 * crowd),
    walkers(city, 12 * crowd),
    kit.canvas { name = "Controls",
      kit.look_pad {},
      kit.stick { name = "Stick" },
      kit.action { name = "Jump", slot = 1, icon = "arrow-up-bold", button = view == "Car" and "Brake" or "Jump" },
    },
  }
end
