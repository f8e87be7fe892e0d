-- What lies below and around a stunt track: the sea, islands and balloons.

local palette = require "art.palette"
local props = require "art.props"
local shapes = require "art.shapes"

local SEA = 5000
local NODES_PER_ISLAND, NODES_PER_BALLOON = 22, 17
local CLEARANCE = 28 -- between a balloon and the track
local BALLOON_COLORS = { palette.red, palette.yellow, palette.teal, palette.purple, palette.orange }

local sea = shapes.tile { size = { SEA, SEA }, color = palette.water }

local island = shapes.group {
  shapes.disc { radius = 62, sides = 11, at = { 0, 0.5, 0 }, color = palette.mint },
  shapes.cylinder { radius = 50, top = 44, height = 4, sides = 9, at = { 0, 1, 0 }, color = palette.sand },
  shapes.dome {
    radius = 34, scale = { 1, 0.45, 0.9 }, rough = 3, sides = 9, rings = 3, color = palette.grass, mottle = 0.08,
  },
  shapes.cone { radius = 17, height = 30, sides = 6, rough = 2, at = { 8, 20, 2 }, color = palette.rock, mottle = 0.1 },
  shapes.group { props.mesh.palm, scale = 2, at = { 39, 3, 0 }, copies = 5, spin = { 0, 65, 0 } },
}

local function balloon_mesh(color)
  local function band(profile, paint) return shapes.lathe { profile = profile, color = paint } end
  return shapes.group {
    band({ { 1.2, 3 }, { 4.6, 7.5 }, { 5.8, 10.5 } }, color),
    band({ { 5.8, 10.5 }, { 5.8, 12.5 } }, palette.white),
    band({ { 5.8, 12.5 }, { 4.2, 15.6 }, { 0, 17 } }, color),
    shapes.block { size = { 1.8, 1.3, 1.8 }, color = palette.wood },
    shapes.rod {
      from = { 0.8, 1.3, 0.8 }, to = { 0.85, 3.1, 0.85 }, radius = 0.06, mirror = "xz", color = palette.bark,
    },
  }
end

local balloons = {}
for index, color in ipairs(BALLOON_COLORS) do balloons[index] = balloon_mesh(color) end

local function beside(node, distance, height)
  local yaw = math.rad(node.yaw)
  return { node.x + math.cos(yaw) * distance, height, node.z - math.sin(yaw) * distance }
end

local function is_clear(line, place)
  for _, node in ipairs(line) do
    if (node.x - place[1]) ^ 2 + (node.z - place[3]) ^ 2 < CLEARANCE ^ 2 then return false end
  end
  return true
end

local function scenery(name, mesh, position, scale, motion)
  return object { name = name, position = position, rotation = { 0, math.random(360), 0 }, scale = scale,
    render.MeshRenderer { mesh = mesh, castShadows = false }, motion,
  }
end

return function(line)
  local parts = { object { name = "Sea", render.MeshRenderer { mesh = sea, castShadows = false } } }
  for index = 1, #line, NODES_PER_ISLAND do
    for side = -1, 1, 2 do
      local place = beside(line[index], side * math.random(130, 420), 0)
      parts[#parts + 1] = scenery("Island", island, place, math.random(6, 12) / 10)
    end
  end
  for index = NODES_PER_BALLOON // 2, #line, NODES_PER_BALLOON do
    local side = index % 2 == 0 and 1 or -1
    local place = beside(line[index], side * math.random(35, 70), line[index].y + math.random(-14, 10))
    local bob = kits.Tween {
      from = place, to = { place[1], place[2] + 3, place[3] }, duration = 5, style = "PingPong", ease = "InOutSine",
    }
    parts[#parts + 1] = is_clear(line, place) and scenery("Balloon", balloons[index % #balloons + 1], place, 1, bob)
  end
  return parts
end
