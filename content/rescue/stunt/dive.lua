-- The dive that opens some levels: a helicopter brings the hero, who jumps and falls to the start deck.

local graphs = require "rescue.stunt.clips"
local effects = require "art.effects"
local palette = require "art.palette"
local rescuer = require "rescue.rescuer"
local sounds = require "art.sounds"
local vehicles = require "art.vehicles"

local dive = {}

local FLIGHT = 52 -- metres that the carrier covers
local CARRIER_HEIGHT, FALL_HEIGHT = 42, 30

local function spinning(rotor, turn)
  table.insert(rotor, kits.Tween { property = "Rotation", to = turn, duration = 0.3, style = "Loop" })
end

local function diver(kind)
  return rescuer.figure(kind, graphs.diver, { shown = false, position = { 1.5, 0.15, 0.3 }, rotation = { 0, 90, 0 } })
end

--- `start` is where the hero is to land.
function dive.intro(start, landing)
  local model = vehicles.helicopter { color = palette.orange, trim = palette.white }
  spinning(model.rotor, { 0, 360, 0 })
  spinning(model.tail_rotor, { 360, 0, 0 })
  local robot, spider = diver "Robot", diver "Spider"
  local height = start[2] + CARRIER_HEIGHT
  local carrier = object { name = "Carrier", position = { start[1] - 6, height, start[3] - FLIGHT },
    audio.Source { clip = sounds.rotor, loop = true }, model.object, robot, spider,
  }
  local camera = object { name = "DiveCamera",
    position = { start[1] + 1, height + 3, start[3] - 19 }, rotation = { 0, 190, 0 },
    render.Camera { depth = 5, fieldOfView = 34 },
  }
  return object { name = "Dive", shown = false,
    DivingCam { Robot = robot, Spider = spider, landing = landing, ambulance = carrier, cam = camera },
    carrier, camera,
  }
end

-- Each time a faller is shown it starts again from `drop`, high over the deck.
local function faller(kind, drop)
  return rescuer.figure(kind, graphs.faller, {
    name = kind .. "Faller", shown = false, position = { 0, FALL_HEIGHT, 0 },
    SetRoboPos { roboPos = drop },
    physics.Body { frozenRotation = "All" },
    physics.SphereCollider { radius = 0.4, center = { 0, 0.6, 0 } },
    Landing { heroAnim = ref(kind .. "Faller") },
    audio.Source { clip = sounds.wind, loop = true },
    object { name = "FallCamera", position = { 0, 4, -3.2 }, rotation = { 44, 0, 0 }, render.Camera { depth = 5 } },
  })
end

function dive.landing(start)
  local drop = object { name = "Drop", position = { 0, FALL_HEIGHT, 0 } }
  local robot, spider = faller("Robot", drop), faller("Spider", drop)
  return object { name = "Landing", shown = false, position = start,
    Landing_cRS { Robot = robot, Spider = spider },
    drop, robot, spider,
    object { name = "Touchdown", tag = "Destiny", physics.BoxCollider { size = { 6, 1, 6 }, isTrigger = true } },
  }
end

--- The dust that the hero raises where he appears.
function dive.impact() return { effects.shock_wave { scale = 0.6 }, effects.dust {} } end

return dive
