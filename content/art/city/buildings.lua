-- Puts a design from designs.lua into a scene.
local designs = require "art.city.designs"
local lists = require "art.lists"
local model = require "art.model"
local shapes = require "art.shapes"

local buildings = {}

local DETAIL_DISTANCE = 95
local OWN = lists.keys("kind", "variant", "yaw", "roofs", "roof_edge")
local ROOF_THICKNESS = 0.1
local ROOF_EDGE_HEIGHT = 2.5 -- of the space over the top roof that one leaves by going over its edge

local function top_of(box) return box.center[2] + box.size[2] / 2 end

-- Thin slabs at the tops of the solid parts, on their own layer, for climbers that count only that layer as ground.
local function roofs(design, layer)
  local slabs = {}
  for index, box in ipairs(design.boxes) do
    local top = top_of(box)
    slabs[index] = physics.BoxCollider {
      center = { box.center[1], top - ROOF_THICKNESS / 2, box.center[3] }, size = { box.size[1], ROOF_THICKNESS, box.size[3] },
    }
  end
  return object { name = "Roofs", layer = layer, slabs }
end

-- A trigger over the highest roof, carrying what `edge` gives.
local function roof_edge(design, edge)
  local highest = design.boxes[1]
  for _, box in ipairs(design.boxes) do
    if top_of(box) > top_of(highest) then highest = box end
  end
  local top = top_of(highest)
  return object {
    name = "RoofEdge", layer = "Trigger", edge(),
    physics.BoxCollider {
      center = { highest.center[1], top + ROOF_EDGE_HEIGHT / 2, highest.center[3] },
      size = { highest.size[1], ROOF_EDGE_HEIGHT, highest.size[3] }, isTrigger = true,
    },
  }
end

--- The design with its shapes merged, shared by all buildings of that kind and variant.
buildings.design = lists.memoised(function(kind, variant)
  local design = assert(designs[kind], "no building of the kind " .. kind)(variant)
  design.shell, design.detail = shapes.group(design.shell), shapes.group(design.detail)
  return design
end)

--- An object that carries the building's colliders. Takes kind, variant and yaw, `roofs` (a layer for slabs on its
--- roofs, or none), `roof_edge` (a function that gives the components of a trigger over its highest roof, or none), and
--- whatever an object takes.
function buildings.new(spec)
  local design = buildings.design(spec.kind, spec.variant or 0)
  local colliders = {}
  for index, box in ipairs(design.boxes) do
    colliders[index] = physics.BoxCollider { center = box.center, size = box.size }
  end
  return model.part(lists.carry(spec, OWN, {
    name = "Building", mesh = design.shell, rotation = { 0, spec.yaw or 0, 0 }, static = true,
    colliders,
    design.hull and physics.MeshCollider { mesh = design.hull, convex = true } or false,
    spec.roofs and roofs(design, spec.roofs) or false,
    spec.roof_edge and roof_edge(design, spec.roof_edge) or false,
    design.no_climb and object {
      name = "NoClimb", layer = "Trigger", ClimbOffForceFully {},
      physics.BoxCollider { center = design.no_climb.center, size = design.no_climb.size, isTrigger = true },
    } or false,
    model.part { name = "Detail", mesh = design.detail, shadow = false, within = DETAIL_DISTANCE },
    table.unpack(spec),
  }))
end

return buildings
