-- What stands round each casualty. Places are { x, z } from the parking place, along the world's axes.
local animal = require "art.animals.animal"
local clips = require "art.people.clips"
local effects = require "art.effects"
local emergencies = require "rescue.emergencies"
local graph = require "art.animation.graph"
local ground = require "rescue.ground"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local props = require "art.props"
local ranger = require "rescue.films.kit.ranger"
local shapes = require "art.shapes"
local sites = require "rescue.sites"
local vehicles = require "art.vehicles"

local sets = {}

local VAN = { 9, -3.5, 90 }
local KERB = 0.12

local function placed(spec, x, z, yaw, height)
  spec.position, spec.rotation = { x, height or 0, z }, { 0, yaw or 0, 0 }
  return spec
end

local function prop(name, x, z, yaw, scale)
  return props[name] { position = { x, 0, z }, yaw = yaw, scale = scale, solid = false }
end

local function person(look, clip, x, z, yaw, height)
  return people.figure(look, placed({ anim.Animator { graph = graph.playing(clips[clip]) } }, x, z, yaw, height))
end

local function beast(species, clip, x, z, yaw)
  return animal.new(placed({ species = species, clips = { clip } }, x, z, yaw))
end

local function parked(vehicle, x, z, yaw)
  return object(placed({ name = "Wreck", physics.BoxCollider(vehicle.hull), vehicle.object }, x, z, yaw))
end

local function smoke(x, z) return effects.smoke { position = { x, 1.1, z }, scale = 0.6 } end

local function scorch(x, z, radius)
  local mark = shapes.disc { radius = radius, sides = 9, rough = 0.02, color = palette.charcoal }
  return model.part { name = "Scorch", mesh = mark, position = { x, 0.04, z }, shadow = false }
end

local function burnt(kind, x, z, yaw)
  return { parked(vehicles[kind] { color = palette.slate }, x, z, yaw), scorch(x, z, 3) }
end

local gas_bottles = shapes.group {
  shapes.group {
    at = { 0.55, 0, 0 },
    shapes.capsule { radius = 0.28, height = 1.2, sides = 8, at = { 0, 0.55, 0 }, color = palette.red },
    shapes.cylinder { radius = 0.08, height = 0.2, sides = 6, at = { 0, 1.2, 0 }, color = palette.silver },
  },
  copies = 4, spin = { 0, 90, 0 },
}

local pylon = shapes.group {
  color = palette.steel,
  shapes.group {
    copies = 4, spin = { 0, 90, 0 },
    shapes.beam { from = { 1.5, 0, 1.5 }, to = { 0.3, 12, 0.3 }, thickness = 0.16 },
    shapes.beam { from = { 1.5, 0, 1.5 }, to = { -1.1, 4, 1.1 }, thickness = 0.08 },
    shapes.beam { from = { -1.1, 4, 1.1 }, to = { 0.7, 8, 0.7 }, thickness = 0.08 },
    shapes.beam { from = { 1.1, 4, 1.1 }, to = { -1.1, 4, 1.1 }, thickness = 0.08 },
  },
  shapes.box { size = { 6, 0.2, 0.3 }, at = { 0, 9.5, 0 }, copies = 2, step = { 0, 1.8, 0 } },
}

local tyre = shapes.torus { radius = 0.4, thickness = 0.3, sides = 10, at = { 0, 0.15, 0 }, color = palette.tyre }

local function shape(name, mesh, x, z, height)
  return model.part(placed({ name = name, mesh = mesh }, x, z, 0, height))
end

local SETS = {}

function SETS.van_crash()
  local van = vehicles.van { color = palette.white }
  van.door.shown = false -- The steps show it: first jammed, then freed.
  return {
    parked(van, table.unpack(VAN)), prop("road_block", 12.2, -3.5, 80), smoke(11, -3.5), prop("cone", 14, 0),
    prop("crate", 5, -6, 25), person("police", "talk", 14.5, -2, 280), person("woman_3", "phone", 6, -10, 20, KERB),
  }
end

function SETS.promenade()
  return { person("woman_3", "phone", -4, -6, 320), person("man_4", "idle", -2.5, -5.4, 290), prop("cone", -10, -4) }
end

function SETS.missile_strike()
  return {
    burnt("saloon", 13.8, -2.2, 10), burnt("hatchback", 17.8, 3.2, 170), prop("rock", 17, -5), prop("rock", 21, 0, 70),
    prop("barrier", 24, 3, 90), prop("barrier", 24, -3, 90), person("police", "phone", 10, 9, 160, KERB),
  }
end

function SETS.car_accident()
  return {
    parked(vehicles.saloon { color = palette.red }, 6.8, 6, 200), smoke(6.4, 8),
    parked(vehicles.taxi {}, 6.6, -5.5, 20), prop("cone", 4, -10), person("man_3", "phone", 8, 1.5, 270),
  }
end

function SETS.dog_attack()
  return {
    beast("dog", "Sit", 9.6, 3.4, 230), person("police", "talk", 8.4, 4, 180),
    person("woman_4", "phone", 12, -1, 280, KERB),
  }
end

function SETS.gas_fire()
  return {
    shape("GasBottles", gas_bottles, 1.6, -7.6), scorch(1.6, -7.2, 2), prop("barrel", 3.8, -8.2),
    parked(vehicles.pickup { color = palette.teal }, 8.5, -7, 90), person("woman_2", "phone", 12, 3, 240),
  }
end

function SETS.shooting()
  return {
    parked(vehicles.police {}, 9.5, -7, 80), person("police", "phone", 6.5, -4.6, 280), prop("cone", -3, -6),
    person("police", "talk", 5, -10.5, 100, KERB), person("thug_1", "kneel", 6.4, -10.8, 280, KERB),
  }
end

function SETS.pylon()
  return {
    shape("Pylon", pylon, 9, 13, KERB), prop("barrier", 14, 7, 60), prop("cone", 5, 8),
    effects.sparks { position = { 11.5, 9.5, 13 }, scale = 2, emitter = { loop = true, duration = 1.3 } },
    person("worker", "phone", 12.4, 8, 220),
  }
end

function SETS.tyre_blast()
  return {
    parked(vehicles.truck { color = palette.blue }, 15, 7, 90), shape("Tyre", tyre, 10, 5), smoke(12.6, 5.8),
    prop("cone", 8, 7), person("man_3", "phone", 17, 3, 270),
  }
end

function SETS.helicopter_crash()
  local wreck = vehicles.helicopter { color = palette.slate, trim = palette.orange }.object
  return {
    object { name = "Wreck", position = { 2.8, -0.1, -7.6 }, rotation = { 4, 265, 14 }, wreck },
    scorch(2.8, -6, 2.8), prop("crate", 9, -7.5, 30), person("police", "phone", 14, 3, 250),
  }
end

function SETS.poachers_camp()
  return {
    parked(vehicles.pickup { color = palette.earth }, 15, -14, 60), prop("crate", 11, -16, 20),
    person("police", "talk", 8, -14, 90), person("thug_2", "kneel", 9.4, -14, 270), prop("acacia", 19, -8),
  }
end

function SETS.herd()
  return {
    beast("zebra", "Idle", -12, 11, 130), beast("zebra", "Eat", -15, 5, 40), prop("acacia", -17, 12),
    person("man_4", "phone", -10, 4, 30),
  }
end

function SETS.trampled_pen()
  return {
    prop("fence", -15, 1, 80), prop("fence", -15, -8, 130), prop("log", -13, -7, 30), prop("palm", -18, -2),
    beast("elephant", "Eat", -22, 3, 140), person("police", "phone", -11, -7.5, 20),
  }
end

function SETS.den()
  return {
    prop("boulder", -14, -2, 20, 1.4), prop("boulder", -8, -4, 150), prop("pine", -17, 3),
    prop("pine", -11, -8, 0, 1.3), prop("log", -14, 7, 60), person("woman_3", "phone", -6.5, 2, 310),
  }
end

function SETS.pride_rock()
  return {
    prop("boulder", -19, 11, 0, 1.5), prop("acacia", -13, 16), beast("tiger", "Sit", -21, 6, 100),
    person(ranger, "phone", -13, 5, 60),
  }
end

function SETS.broken_fence()
  return {
    prop("fence", -11, 10.5, 15), prop("fence", -7.6, 8.2, 55), prop("log", -9.5, 7, 100),
    beast("sheep", "Eat", 37, 25, 200), beast("sheep", "Idle", 35, 28, 230), beast("sheep", "Eat", 38, 21, 300),
    prop("picket_fence", 41, 22, 90), prop("picket_fence", 41, 26, 90), prop("picket_fence", 38, 31, 20),
    person("man_4", "wave", 36.5, 18.5, 280),
  }
end

function SETS.thicket()
  return {
    prop("palm", -14, -7), prop("palm", -7, -9, 140), prop("bush", -11, -7, 0, 1.6), prop("bush", -15, -3, 60, 1.4),
    person("woman_4", "phone", -7.5, -4.5, 310),
  }
end

function SETS.roadside()
  return {
    parked(vehicles.hatchback { color = palette.coral }, -2, -14.5, 100), person("woman_2", "phone", -2.6, -11, 50),
    prop("parasol", -1, 38), prop("bench", -7, 38, 180), person("doctor", "wave", -3.5, 37, 180),
  }
end

function SETS.grazing()
  return {
    beast("gazelle", "Idle", 16, -12, 300), beast("gazelle", "Eat", 12, -16, 20), prop("acacia", 18, -17),
    person("man_2", "phone", 12.5, -8, 260),
  }
end

function SETS.road_accident()
  return {
    parked(vehicles.pickup { color = palette.red }, -7.5, -14, 10), smoke(-7.2, -12.2), prop("cone", -11, -9),
    person("man_1", "phone", -4.4, -11.5, 320), prop("pine", -2, -18),
  }
end

local function at_site(row, children)
  return object { name = "Site", position = ground.position(sites[row].park), children }
end

function sets.of_row(row) return at_site(row, SETS[sites[row].set]()) end

-- The crashed van's parts that the first-aid steps show and hide.

local function in_van(row, children)
  return at_site(row, object(placed({ name = "Van", children }, table.unpack(VAN))))
end

function sets.trapped_driver(row)
  local slumped = clips.variant("drive", { over = { torso = { 26, 0, 0 }, head = { 30, -25, 0 } } })
  return in_van(row, people.figure(emergencies[row].look, {
    position = vehicles.van {}.driver, anim.Animator { graph = graph.playing(slumped) },
  }))
end

local bent_bar = shapes.group {
  color = palette.orange,
  shapes.beam { from = { 0, -0.35, -0.6 }, to = { -0.08, 0, 0 }, thickness = 0.08 },
  shapes.beam { from = { -0.08, 0, 0 }, to = { 0, 0.15, 0.7 }, thickness = 0.08 },
}

local function van_door(yaw)
  local door = vehicles.van { color = palette.white }.door
  door.rotation = { 0, yaw, 0 }
  return door
end

function sets.jam(row)
  return in_van(row, { van_door(0), model.part { name = "Bar", mesh = bent_bar, position = { -1.05, 1, 0.6 } } })
end

function sets.freed_door(row)
  return in_van(row, {
    van_door(80), effects.sparks { position = { -1.1, 1, 0.6 } },
    model.part { name = "Bar", mesh = bent_bar, position = { -1.7, 0.06, -0.6 }, rotation = { 0, 30, 90 } },
  })
end

return sets
