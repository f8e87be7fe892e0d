-- The waypoints that traffic follows along the town's roads, and the lights of its crossroads.
local measures = require "art.city.measures"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local town = require "openworld.town"

local END_NODE = 14 -- from a junction's middle
local NODE_HEIGHT = 0.5
local OUTER_LANE = 3.6
local GREEN_SECONDS = 8
local SIGNAL = { before = 12, right = measures.ROAD / 2 + 0.9 } -- where the city's traffic lights stand

-- A face that covers the city's own, with one of its three lamps lit.
local function signal_face(lit, color)
  local parts = { shapes.box { size = { 0.42, 1.14, 0.46 }, at = { 0, 3.575, 0 }, color = palette.charcoal } }
  for index, y in ipairs { 3.92, 3.58, 3.24 } do
    parts[index + 1] = shapes.cylinder {
      radius = 0.15, height = 0.5, axis = "z", sides = 6, at = { 0, y, 0 },
      color = index == lit and color or palette.black, glow = index == lit and 1 or 0,
    }
  end
  return shapes.group(parts)
end

local FACES = { signal_face(1, "#FF3B30"), signal_face(2, palette.yellow), signal_face(3, "#4BF08A") }

local function along(from, yaw, ahead, right, height)
  local x, z = math.sin(math.rad(yaw)), math.cos(math.rad(yaw))
  return { from[1] + x * ahead + z * right, from[2] + height, from[3] + z * ahead - x * right }
end

--- The light for traffic that comes to `junction` on the heading `yaw`.
local function signal(junction, yaw, node)
  local lamps = {}
  for index, face in ipairs(FACES) do
    lamps[index] = model.part { name = "Lamp", mesh = face, shown = false, shadow = false, within = 110 }
  end
  return object {
    name = "Signal", position = along(junction.position, yaw, -SIGNAL.before, SIGNAL.right, measures.KERB),
    rotation = { 0, yaw, 0 },
    TrafficLight { currentNode = node, redLight = lamps[1], yellowLight = lamps[2], greenLight = lamps[3] },
    lamps,
  }
end

local function path(road, junctions)
  local start, nodes = town.junctions[road.from].position, {}
  for index, ahead in ipairs { END_NODE, measures.PITCH / 2, measures.PITCH - END_NODE } do
    nodes[index] = object {
      name = tostring(index), position = along(start, road.yaw, ahead, 0, NODE_HEIGHT),
      physics.SphereCollider { radius = 0.4, isTrigger = true },
    }
  end
  for index, node in ipairs(nodes) do
    table.insert(node, Node {
      previousNode = nodes[index - 1] or junctions[road.from], nextNode = nodes[index + 1] or junctions[road.to],
      widthDistance = OUTER_LANE,
    })
  end
  return nodes
end

local function control(index, junction_object, paths, signals)
  local junction = town.junctions[index]
  local fields = { ways = #junction.roads, TrafficTime = GREEN_SECONDS + index % 3, trafficNumbers = { 0, 0 } }
  fields.TCActive = fields.ways == 4
  for way, road_index in ipairs(junction.roads) do
    local road, nodes = town.roads[road_index], paths[road_index]
    local node = road.from == index and nodes[1] or nodes[#nodes]
    fields["way" .. way], fields["way" .. way .. "Mode"] = node, 1
    if fields.TCActive then
      local phase = road.yaw % 180 == 0 and 1 or 2
      fields.trafficNumbers[phase] = fields.trafficNumbers[phase] | 1 << way - 1
      table.insert(signals, signal(junction, road.from == index and road.yaw + 180 or road.yaw, node))
    end
  end
  table.insert(junction_object, WaysControl(fields))
end

return function()
  local junctions, paths, path_objects, signals = {}, {}, {}, {}
  for index, junction in ipairs(town.junctions) do
    junctions[index] = object { name = "Junction", position = along(junction.position, 0, 0, 0, NODE_HEIGHT) }
  end
  for index, road in ipairs(town.roads) do
    paths[index] = path(road, junctions)
    path_objects[index] = object { name = "Path", VehiclePath {}, paths[index] }
  end
  for index, junction in ipairs(junctions) do control(index, junction, paths, signals) end
  return object {
    name = "RoadNetwork",
    object { name = "Junctions", junctions },
    object { name = "Paths", layer = "Node", path_objects },
    object { name = "Signals", signals },
  }
end
