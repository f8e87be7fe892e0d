-- The four ambulances, the body that flies in their place, and the stand-in that waits at a level's start.
local car = require "kits.car"
local casualties = require "rescue.casualties"
local catalogue = require "shell.catalogue"
local clip = require "art.animation.clip"
local clips = require "art.people.clips"
local deferred = require "rescue.deferred"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local ground = require "rescue.ground"
local instruments = require "rescue.instruments"
local model = require "art.model"
local palette = require "art.palette"
local rescuer = require "rescue.rescuer"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local ambulances = {}

--- Beside the driver's door, in the ambulance's own axes.
ambulances.DOOR = { -1.9, 1 }

local DOOR_SWING = 110
local CHASE_SPOT = { 0, 5.4, -10 } -- Where the driving camera starts when the ambulance is shown, as it follows it.
local ROLLED_OUT, LOWERED = { 0, 0, -2.8 }, { 0, -0.92, -2.9 }

--- A graph that plays `opening` while the flag is set and `closing` after it.
local function two_way(flag, opening, closing)
  return graph.new {
    name = flag, parameters = { [flag] = false },
    { "Rest" }, { "Opening", opening }, { "Closing", closing },
    transitions = {
      { { "Rest", "Closing" }, "Opening", flag, fade = 0.1 }, { "Opening", "Closing", "not " .. flag, fade = 0.1 },
    },
  }
end

local function door_graph(yaw)
  local shut, open = { [":rotation"] = { 0, 0, 0 } }, { [":rotation"] = { 0, yaw, 0 } }
  return two_way("Open", clip.new { name = "Open", { 0, shut }, { 0.8, open, "out" } },
    clip.new { name = "Shut", { 0, open }, { 0.7, shut, "in" } })
end

local function moved(offset) return { [":offset"] = offset } end

local DOOR_GRAPHS = { door_graph(DOOR_SWING), door_graph(-DOOR_SWING) }
local STRETCHER_GRAPH = two_way("Straticher",
  clip.new { name = "Out", { 0.5, moved { 0, 0, 0 } }, { 2, moved(ROLLED_OUT) }, { 3, moved(LOWERED) } },
  clip.new { name = "In", { 1.2, moved(LOWERED) }, { 2.2, moved(ROLLED_OUT) }, { 3.6, moved { 0, 0, 0 } } })

local FLARE = render.Material { blend = "Additive", unlit = true }
local flare = shapes.sphere { radius = 0.26, rings = 4, sides = 8, color = "#FFFFFFB0" }
local flashing = clip.new {
  name = "Flash", loop = true, length = 0.6, ease = "step",
  { 0, { ["Red:active"] = true, ["Blue:active"] = false } },
  { 0.3, { ["Red:active"] = false, ["Blue:active"] = true } },
}

local function lights()
  local function lamp(name, x, color)
    return object {
      name = name, position = { x, 2.2, 0.8 },
      render.MeshRenderer { mesh = flare, material = FLARE, tint = color, castShadows = false },
    }
  end
  return object {
    name = "Lights", anim.ClipPlayer { clips = { flashing } },
    lamp("Red", -0.42, palette.red), lamp("Blue", 0.42, palette.blue),
  }
end

local DRIVING = graph.playing(clips.drive)

--- The chosen hero at the wheel.
function ambulances.driver()
  local robot = rescuer.figure("Robot", DRIVING, { name = "RobotDriver", shown = false })
  local spider = rescuer.figure("Spider", DRIVING, { name = "SpiderDriver", shown = false })
  return object { name = "Seat", which_on { Robot = robot, Spider = spider }, robot, spider }
end

local function driver_of(vehicle)
  return deferred.part("rescue.ambulances", "driver", nil, { name = "Driver", position = vehicle.driver })
end

local function drivable(entry)
  local vehicle = entry.build()
  for index, door in ipairs(vehicle.rear_doors) do table.insert(door, anim.Animator { graph = DOOR_GRAPHS[index] }) end
  local patients, stored = casualties.holders "on_stretcher", instruments.stored()
  table.insert(vehicle.stretcher, anim.Animator { graph = STRETCHER_GRAPH })
  table.insert(vehicle.stretcher, object { name = "Load", position = { 0, 0.34, 0 }, patients })

  -- The rescuer steps out here, turned to the casualty.
  local step_out = ground.point("PlayerPoint", { -3, 3.2 }, 0)
  table.insert(step_out, LookAtPatient {})
  local at_instruments = ground.point("AtInstruments", { -0.5, -3.55 }, 20)
  local at_stretcher = ground.point("AtStretcher", { -1.25, -4.3 }, 90)
  local at_door = ground.point("AtDoor", ambulances.DOOR, 90)
  local arrow, beacons = rescuer.arrow(3.9, 1.9), lights()
  local chase_spot = object { name = "ChaseSpot", position = CHASE_SPOT }
  local ambulance = car.drivable {
    name = entry.name, tag = "Vehicle", layer = "Vehicle", shown = false, model = vehicle,
    handling = car.handling.van, engine = sounds.engine_heavy,
    AmbulanceController {
      PlayerPoint = step_out, DoorPosition = { at_instruments, at_stretcher, at_door }, Straitcher = vehicle.stretcher,
      Patients = patients, AmbulanceObjects = stored, Arrow = arrow, lights = beacons, doors = vehicle.rear_doors,
    },
    AssignMapTarget {}, FailCheck {}, ResetCarPos {}, VehicleCamPos { cam = ref "VehicleCamera", camPos = chase_spot },
    -- The hospital sequence hides child 3, the lights; the rescuer hides child 13, the driver.
    step_out, arrow, at_instruments, beacons, at_stretcher, at_door, stored,
  }
  table.insert(ambulance, driver_of(vehicle))
  table.insert(ambulance, chase_spot)
  return ambulance
end

--- The hidden ground bodies, by their stored number.
function ambulances.fleet()
  local fleet = {}
  for index, entry in ipairs(catalogue.ambulances) do fleet[index] = drivable(entry) end
  return fleet
end

--- A holder for each ambulance, which the function `builder` of this module fills, and their stored numbers.
local function in_each_livery(builder)
  local parts, numbers = {}, {}
  for index, entry in ipairs(catalogue.ambulances) do
    parts[index], numbers[index] = deferred.part("rescue.ambulances", builder, index, { name = entry.name }), index - 1
  end
  return parts, numbers
end

function ambulances.parked(index)
  local vehicle = catalogue.ambulances[index].build()
  return object { name = "Parked", physics.BoxCollider(vehicle.hull), vehicle.object }
end

--- The chosen ambulance as scenery.
function ambulances.stand_in()
  local parts, numbers = in_each_livery "parked"
  return deferred.choice("StandIn", "CurrentVehicle", numbers, parts)
end

local wings = shapes.group {
  mirror = "x",
  shapes.slab {
    outline = { { 1.1, -1.9 }, { 2.9, -2.1 }, { 2.9, -1.3 }, { 1.1, 0.1 } }, height = 0.14, bevel = 0.04,
    at = { 0, 1, 0 }, color = palette.silver,
  },
  shapes.group {
    at = { 2.9, 1, -1.6 },
    shapes.cylinder { radius = 0.4, height = 1.6, axis = "z", bevel = 0.12, color = palette.orange },
    shapes.cylinder { radius = 0.28, height = 1.7, axis = "z", color = palette.cyan, glow = 1 },
  },
}

function ambulances.winged(index)
  local vehicle = catalogue.ambulances[index].build()
  local driver = driver_of(vehicle)
  driver.shown = true
  return {
    vehicle.object, driver, lights(), model.part { name = "Wings", mesh = wings },
    effects.jet { position = { -2.9, 1, -2.5 } }, effects.jet { position = { 2.9, 1, -2.5 } },
  }
end

-- The jets' volume before the first thrust; thrust swells it, and letting go brings it down to a hum.
local JET_IDLE = 0.3

--- The hidden flying body, and its looks by stored number.
function ambulances.flyer()
  local looks, arrow = in_each_livery "winged", rescuer.arrow(3.9, 1.9)
  return car.flying {
    name = "FlyingAmbulance", tag = "Vehicle", layer = "Vehicle", shown = false,
    model = catalogue.ambulances[1].build(), flight = { ceiling = 70 },
    AmbulanceController { Arrow = arrow }, PlayerController { SimpleControl = true }, Plane_Player {}, FailCheck {},
    audio.Source { clip = sounds.jet, loop = true, volume = JET_IDLE }, Race_UpDown { vol = JET_IDLE },
    looks, arrow,
  }, looks
end

return ambulances
