-- The road along a track's line: its surface, rails and pylons, and its collider.

local palette = require "art.palette"
local route = require "rescue.stunt.route"
local shapes = require "art.shapes"

local point = route.point

local THICKNESS = 0.9
local UNDERLAY = 0.25 -- The deck that is drawn lies this far below the surface, clear of it where the road twists.
local KERB = 0.8
local RAIL_WIDTH, RAIL_HEIGHT, SOLID_RAIL_HEIGHT = 0.45, 0.7, 1.8
local NODES_PER_MESH = 12
local NODES_PER_PYLON = 16
local HEADROOM = 12 -- A pylon does not stand where the track passes below.

local function strip(from, to, inner, outer, color)
  local function edge(node, side) return point(node, side(node.width / 2)) end
  return shapes.face { edge(from, inner), edge(to, inner), edge(to, outer), edge(from, outer), color = color }
end

-- Where the stripes part, from the left edge to the right, for a road of that half width.
local PARTINGS = {
  function(half) return -half end, function(half) return KERB - half end, function() return -0.18 end,
  function() return 0.18 end, function(half) return half - KERB end, function(half) return half end,
}

local function surface(from, to, index, color)
  local even = index % 2 == 0
  local lane = even and color or palette.darker(color, 0.1)
  if from.ramp and to.ramp then lane = even and palette.yellow or palette.charcoal end
  local kerb = even and palette.white or palette.charcoal
  local colors, faces = { kerb, lane, even and palette.white or lane, lane, kerb }, {}
  for band, paint in ipairs(colors) do faces[band] = strip(from, to, PARTINGS[band], PARTINGS[band + 1], paint) end
  return faces
end

-- A beam along the nodes, between two offsets from the middle and two heights.
local function beam(nodes, span, low, high, color)
  local rings = { color = color }
  for index, node in ipairs(nodes) do
    local from, to = span(node.width / 2)
    rings[index] = { point(node, from, low), point(node, from, high), point(node, to, high), point(node, to, low) }
  end
  return shapes.loft(rings)
end

local function deck(nodes, top, color)
  return beam(nodes, function(half) return -half, half end, -THICKNESS, top, color)
end

local function rails(nodes, height, color)
  return nodes[#nodes].railed and {
    beam(nodes, function(half) return -half - RAIL_WIDTH, -half end, -THICKNESS, height, color),
    beam(nodes, function(half) return half, half + RAIL_WIDTH end, -THICKNESS, height, color),
  }
end

-- Cuts the line into runs of unbroken road that are railed all along or not at all.
local function runs(line)
  local list, run = {}, nil
  for index = 2, #line do
    local from, to = line[index - 1], line[index]
    if from.gap then
      run = nil
    else
      if not run or #run >= NODES_PER_MESH or run[#run].railed ~= to.railed then
        run = { from, first = index - 1 }
        list[#list + 1] = run
      end
      run[#run + 1] = to
    end
  end
  return list
end

local function stretch(run, color)
  local look = { deck(run, -UNDERLAY, palette.slate), rails(run, RAIL_HEIGHT, palette.silver) }
  for index = 2, #run do look[#look + 1] = surface(run[index - 1], run[index], run.first + index, color) end
  return object { name = "Road", layer = "Environment",
    render.MeshRenderer { mesh = shapes.group(look), castShadows = false },
    physics.MeshCollider { mesh = shapes.group { deck(run, 0), rails(run, SOLID_RAIL_HEIGHT) } },
  }
end

local function passes_below(line, node)
  for _, other in ipairs(line) do
    local near = (other.x - node.x) ^ 2 + (other.z - node.z) ^ 2 < HEADROOM ^ 2
    if near and other.y < node.y - HEADROOM / 2 then return true end
  end
  return false
end

local function pylon(node)
  local top = node.y - THICKNESS
  return object { name = "Pylon", position = { node.x, 0, node.z }, rotation = { 0, node.yaw, 0 },
    render.MeshRenderer { castShadows = false, mesh = shapes.group {
      shapes.block { size = { 4.5, top - 5, 4.5 }, taper = 0.5, color = palette.concrete },
      shapes.block { size = { 2.3, 4, 2.3 }, at = { 0, top - 5, 0 }, taper = { 3, 1 }, color = palette.silver },
      shapes.block { size = { 9, 2, 9 }, taper = 0.8, color = palette.stone },
    } },
  }
end

return function(line, color)
  local parts = {}
  for _, run in ipairs(runs(line)) do parts[#parts + 1] = stretch(run, color) end
  for index = NODES_PER_PYLON, #line, NODES_PER_PYLON do
    parts[#parts + 1] = not line[index].gap and not passes_below(line, line[index]) and pylon(line[index])
  end
  return parts
end
