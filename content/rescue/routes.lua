-- What lies along a row's way: the parked ambulance at its start, the chevrons that lead on, the corners that the guide
-- arrow follows, and the coins.
local ambulances = require "rescue.ambulances"
local coins = require "rescue.coins"
local controls = require "rescue.controls"
local ground = require "rescue.ground"
local kit = require "ui.kit"
local markers = require "rescue.markers"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sites = require "rescue.sites"
local sounds = require "art.sounds"

local routes = {}

local CHEVRON_SPACING, COIN_SPACING = 9, 27
local WALK = 16 -- Metres from the rescuer's start to the ambulance.
local DOOR_RING_RADIUS, DOOR_RING_HEIGHT = 0.9, 1.8
local DOOR_TRIGGER_HEIGHT = 3

local chevron = shapes.face {
  { 0, 0, 0.2 }, { 0, 0, 1.1 }, { 1.1, 0, 0 }, { 1.1, 0, -0.9 }, twoSided = true, mirror = "x",
}

local function guide(path, color, on_foot)
  local chevrons, line = { color = color, glow = 0.8 }, { color = color, glow = 1 }
  for _, place in ipairs(ground.along(path, on_foot and CHEVRON_SPACING / 3 or CHEVRON_SPACING)) do
    table.insert(chevrons, shapes.group {
      chevron, scale = on_foot and 0.4 or 2.2, at = ground.position(place, 0.07), turn = { 0, place.bearing, 0 },
    })
  end
  for index = 2, #path do
    table.insert(line, shapes.beam {
      from = ground.position(path[index - 1], 4), to = ground.position(path[index], 4), thickness = 4,
    })
  end
  local corners = { name = "Corners" }
  for index, place in ipairs(path) do corners[index] = ground.point("Corner" .. index, place) end
  return {
    model.part { name = "Chevrons", mesh = shapes.group(chevrons), shadow = false },
    model.part { name = "MapLine", layer = "Minimap", mesh = shapes.group(line), shadow = false },
    object(corners),
  }
end

function routes.to_casualty(row) return guide(sites[row].way_out, palette.orange) end

function routes.to_hospital(row) return guide(sites[row].way_back, palette.lime, sites[row].drop) end

function routes.coins(row)
  local list = {}
  for _, path in ipairs { sites[row].way_out, sites[row].way_back } do
    for _, place in ipairs(ground.along(path, COIN_SPACING)) do
      table.insert(list, coins.coin { position = ground.position(place) })
    end
  end
  return list
end

--- Where the rescuer starts: behind the ambulance and to its left. Gives the place and the bearing.
function routes.walk_start(row)
  local start = sites[row].start
  return ground.toward(ground.toward(start, start[3], -WALK), start[3] - 90, 3.5), start[3]
end

--- The ambulance that waits to be boarded, with the trigger and the button at its door.
function routes.boarding(row)
  local start = sites[row].start
  local button = controls.deed {
    name = "Board", icon = "ambulance", text = "GET IN", sound = sounds.door_close,
    on_click = call(ref "BoardingDoor", "Level"),
  }
  -- Its icon comes onto the map once the map is up.
  local on_map = object {
    name = "OnMap", shown = false, kits.MapMarker { icon = markers.icons.ambulance, enabled = false }, MapCheck {},
  }
  local parked = object {
    name = "Boarding", position = ground.position(start), rotation = { 0, start[3], 0 },
    ambulances.stand_in(),
    object {
      name = "BoardingDoor", tag = "Dummy", position = ground.position(ground.plus(ambulances.DOOR, { -0.3, 0 })),
      -- The trigger is the ring as drawn, so that a rescuer standing anywhere inside it is offered the door.
      physics.CapsuleCollider {
        radius = DOOR_RING_RADIUS, height = DOOR_TRIGGER_HEIGHT + 2 * DOOR_RING_RADIUS,
        center = { 0, DOOR_TRIGGER_HEIGHT / 2, 0 }, isTrigger = true,
      },
      Level_Deside { Parent = ref "Boarding", Map = on_map, Door_Open_Button = button },
      markers.glow(DOOR_RING_RADIUS, DOOR_RING_HEIGHT, palette.cyan), on_map,
    },
  }
  return { parked, kit.canvas { name = "DoorControls", order = 1, button } }
end

return routes
