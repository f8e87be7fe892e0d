--- The places where films are shot. In each, a road or path runs north through the origin, and the sun is in the
--- south-east.
local buildings = require "art.city.buildings"
local city = require "art.city"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local reserve = require("rescue.worlds.reserve_plan").colors
local shapes = require "art.shapes"

local sets = { KERB = require("art.city.measures").KERB }

local GROUND_RADIUS, HILLS, MOUNTAINS = 600, 235, 380
local ROAD_LENGTH, ROAD_WIDTH = 440, 11

--- Four blocks round a crossroads at the origin; `north` and `south` are two letters of the city kit each.
function sets.street(north, south)
  return city.build { name = "Set", map = { north, south }, walls = false, props = { solid = false } }.object
end

function sets.prop(name, x, z, scale, yaw)
  return props[name] { position = { x, 0, z }, scale = scale, yaw = yaw or (x * 37 + z * 53) % 360, solid = false }
end

--- Flat shapes that lie on the ground.
function sets.surface(mesh) return model.part { name = "Surface", mesh = mesh, shadow = false } end

function sets.patch(x, z, radius, color, height)
  return shapes.disc { radius = radius, sides = 11, at = { x, height or 0.01, z }, color = color }
end

local function ground(color)
  local rings = {}
  for index, radius in ipairs { GROUND_RADIUS, 300, 150, 80, 45, 25, 12, 0 } do rings[index] = { radius, 0 } end
  return shapes.lathe { profile = rings, sides = 14, at = { 0, -0.03, 0 }, color = color, mottle = 0.03 }
end

local function horizon()
  local list = {}
  local function ring(mesh, count, radius, scale)
    for index = 1, count do
      local angle = 2 * math.pi * (index + 0.4) / count
      list[#list + 1] = model.part { name = "Horizon", mesh = mesh, shadow = false, rotation = { 0, index * 70, 0 },
        position = { radius * math.sin(angle), 0, radius * math.cos(angle) }, scale = scale + index % 3 * 0.25,
      }
    end
  end
  ring(props.mesh.hill, 18, HILLS, 1.4)
  ring(props.mesh.mountain, 11, MOUNTAINS, 1.2)
  return list
end

local function road(color, marked)
  local piece = ROAD_LENGTH / 20
  local dashes = shapes.tile { size = { 0.2, 3 }, at = { 0, 0.02, -ROAD_LENGTH / 2 }, copies = 55, step = { 0, 0, 8 } }
  local function strip(width, x, y)
    return shapes.tile {
      size = { width, piece }, at = { x, y, (piece - ROAD_LENGTH) / 2 }, copies = 20, step = { 0, 0, piece },
    }
  end
  return shapes.group {
    shapes.group { strip(marked and ROAD_WIDTH or 4.5, 0, 0), color = color },
    marked and shapes.group { dashes, strip(0.18, 5.1, 0.02), strip(0.18, -5.1, 0.02), color = palette.white } or false,
  }
end

--- `count` of the plants, strewn along the road over `width` to each side, wherever `is_free`.
local function strewn(plants, count, width, length, is_free)
  local list = {}
  for index = 1, count do
    local x, z = (index * 0.7549 % 1 * 2 - 1) * width, (index * 0.5698 % 1 * 2 - 1) * length
    if is_free(x, z) then list[#list + 1] = sets.prop(plants[index % #plants + 1], x, z, 0.9 + index % 5 * 0.14) end
  end
  return list
end

local LANDS = {
  meadow = { ground = palette.grass, trees = { "tree", "poplar", "tree", "autumn_tree" }, count = 170 },
  forest = { ground = "#63B055", trees = { "pine", "pine", "tree", "pine", "boulder" }, count = 300 },
  savanna = { ground = "#D2C169", trees = { "acacia", "acacia", "bush", "acacia", "boulder" }, count = 130 },
  park = { ground = palette.grass, trees = { "tree", "blossom_tree", "poplar", "bush" }, count = 220 },
  reserve = { ground = reserve.savannah, trees = { "acacia", "bush", "acacia", "tree", "boulder", "rock" }, count = 170 },
}
local WAYS = {
  road = { palette.asphalt, true }, track = { palette.earth }, path = { palette.sand }, dirt = { reserve.dirt },
}

--- Open country; "reserve" is the animal reserve's own. Options: way ("road", "track", "path", "dirt" or none),
--- clearing = { left, right, south, north }, where no tree stands; the list part is added to it.
function sets.country(kind, options)
  local land, way = LANDS[kind], WAYS[options.way]
  local left, right, south, north = table.unpack(options.clearing or { -14, 14, -22, 12 })
  local function off_way(x, margin) return not way or math.abs(x) > (way[2] and 6 or 2.6) + margin end
  local function has_room(x, z) return off_way(x, 5) and not (x > left and x < right and z > south and z < north) end
  return object { name = "Set", static = true,
    sets.surface(shapes.group { ground(land.ground), way and road(table.unpack(way)) or false }),
    horizon(),
    strewn(land.trees, land.count, 70, 190, has_room),
    strewn(land.trees, 50, 42, 46, has_room),
    strewn({ "grass_tuft" }, 170, 26, 34, function(x) return off_way(x, 0) end),
    { table.unpack(options) },
  }
end

--- A forest with a clearing = { left, right, south, north } and, along its far side, a hedge of bushes and palms: one
--- at each x of row.from, row.to, row.step, a bush where x is a multiple of row.bush_every, and set back from
--- row.depth in row.rows staggered rows row.gap apart.
function sets.forest_hedge(clearing, row)
  local set = { clearing = clearing }
  for x = row.from, row.to, row.step do
    local kind = x % row.bush_every == 0 and "bush" or "palm"
    set[#set + 1] = sets.prop(kind, x, row.depth + x % row.rows * row.gap, 1.2)
  end
  return sets.country("forest", set)
end

--- Flat ground of `size` { x, z } round `center` { x, z } on which actors with a navigation agent find their way.
function sets.walkable(center, size)
  return object { name = "Walkable", static = true, position = { center[1], 0, center[2] },
    physics.BoxCollider { size = { size[1], 0.2, size[2] }, center = { 0, -0.1, 0 } },
    nav.Surface { size = { size[1], 4, size[2] } },
  }
end

--- Buildings that stand beyond a park.
function sets.skyline(z)
  local list = {}
  for index, kind in ipairs { "flats", "tower", "office", "flats", "spire", "office" } do
    list[index] = buildings.new { kind = kind, variant = index, position = { index * 24 - 84, 0, z + index % 2 * 9 } }
  end
  return list
end

--- A fence of posts and rails through the corners `{ x, z }`. Options: height, color, bars (upright bars).
function sets.fence(corners, options)
  local height, parts = options.height or 1.1, { color = options.color or palette.wood }
  for index = 2, #corners do
    local a, b = corners[index - 1], corners[index]
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local spans = math.ceil(math.sqrt(dx * dx + dz * dz) / (options.bars and 0.5 or 2.2))
    local thickness = options.bars and 0.06 or 0.16
    parts[#parts + 1] = shapes.block {
      size = { thickness, height, thickness }, at = { a[1], 0, a[2] }, baseless = true,
      copies = spans + 1, step = { dx / spans, 0, dz / spans },
    }
    for _, share in ipairs(options.bars and { 0.06, 1 } or { 0.45, 0.85 }) do
      local y = height * share
      parts[#parts + 1] = shapes.beam { from = { a[1], y, a[2] }, to = { b[1], y, b[2] }, thickness = 0.11 }
    end
  end
  return model.part { mesh = shapes.group(parts) }
end

return sets
