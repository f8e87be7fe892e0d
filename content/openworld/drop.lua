-- The flight over the town with which the scene opens.
local flashes = require "openworld.flashes"
local places = require "openworld.places"
local sounds = require "art.sounds"
local vehicles = require "art.vehicles"
local views = require "openworld.views"

local drop = { SECONDS_IN_VIEW = 5 }

local FLIGHT = places.flight
local SPEED = 17
local FAR_TRAFFIC = 250 -- metres beyond which the plane's camera draws no vehicle

-- The layers' numbers by name.
local LAYERS = {}
for number, name in pairs(require("layers").names) do LAYERS[name] = number end

local function on_route(z) return { FLIGHT.x, FLIGHT.height, z } end

local function aircraft(spec)
  local plane = vehicles.aircraft {}
  for _, propeller in ipairs(plane.propellers) do
    table.insert(propeller, kits.Tween { property = "Rotation", to = { 0, 0, 360 }, duration = 0.13, style = "Loop" })
  end
  table.insert(spec, { flashes.sound(sounds.plane, { loop = true }), plane.object })
  return object(spec)
end

local function zone(tag, z)
  return object {
    name = tag .. "Zone", tag = tag, position = on_route(z),
    physics.BoxCollider { size = { 10, 10, 2 }, isTrigger = true },
  }
end

-- The hero stays a child of the carrier, which the jump stops; so a second aircraft takes over and flies on.
local function carrier()
  local camera = object {
    name = "PlaneCamera", tag = "MainCamera", position = { 9, 13, -23 }, rotation = { 27, -16, 0 },
    views.camera(),
    -- It keeps the seated hero framed as the plane rocks, and leaves far traffic undrawn over the town below.
    Air_Cam { AcTive = true, _Player = ref "Seat" },
    CullDistanceSetting {
      _Buil_1 = LAYERS.Building, _Buil_2 = LAYERS.Environment, _Prop = LAYERS.Vehicle, _P_Dist = FAR_TRAFFIC,
    },
  }
  return object {
    name = "Carrier", layer = "IgnoreRay", shown = false, position = on_route(FLIGHT.from),
    -- The briefing's button starts it and the jump stops it.
    physics.Body { kinematic = true },
    DropPlaneMover { enabled = false, speed = SPEED, startZ = FLIGHT.from, endZ = FLIGHT.to },
    object {
      name = "Hatch", position = { 0, 3, 0 },
      physics.Body { kinematic = true }, physics.SphereCollider { isTrigger = true },
      PlaneDropControl {
        _Player = ref "Hero", _InOut = ref "Seat", Drop_Ui = ref "JumpPrompt", Drop_AeroPlane = ref "Carrier",
        Drop_Cam = camera, _Mm_A = ref "Aircraft", _Code = ref "Game", gui_KRV = ref "MapsAndDials",
      },
    },
    object { name = "Seat", position = { 0, -2.5, 0 } },
    aircraft {
      name = "Aircraft",
      kits.Tween {
        property = "Rotation", from = { 0, 0, -4 }, to = { 0, 0, 4 }, duration = 3, ease = "InOutSine",
        style = "PingPong",
      },
    },
    aircraft {
      name = "DepartingAircraft", shown = false,
      kits.Tween { to = { 0, 20, 2 * SPEED * drop.SECONDS_IN_VIEW }, duration = drop.SECONDS_IN_VIEW },
    },
    camera,
  }
end

function drop.objects()
  return {
    carrier(),
    object {
      name = "JumpZones", layer = "IgnoreRay", shown = false,
      zone("Start", FLIGHT.jump_from), zone("End", FLIGHT.jump_by),
    },
  }
end

return drop
