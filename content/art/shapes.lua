-- Shapes to model with; see docs/modelling.md. Every shape is a mesh, is centred on its origin unless it is given by
-- points, and takes at, turn, scale, color, glow, mirror, copies, step, spin, rough, mottle and baseless.
local lists = require "art.lists"

local shapes = {}
local keys = lists.keys

local ROUND_SIDES = 10

--- A copy of `spec` for a constructor: without the keys in `own`, which the caller turns into those in `fields`.
local function described(spec, own, fields)
  lists.carry(spec, own, fields)
  if type(fields.scale) == "number" then fields.scale = { fields.scale, fields.scale, fields.scale } end
  return fields
end

local NONE = keys()
local ROUND = keys("radius", "height", "top", "thickness", "bevel", "rings", "axis", "profile")
local SPAN = keys("from", "to", "thickness", "radius", "top", "sides", "bevel", "taper")
local AXIS_TURN = { x = { 0, 0, -90 }, z = { 90, 0, 0 } }

--- Merges the shapes listed in `spec`. Plain lists are flattened and `false` is skipped.
function shapes.group(spec)
  return render.Group(described(spec, NONE, { parts = lists.flatten(spec, {}) }))
end

--- size; bevel; taper = {x, z}, the top's size as a share of the bottom's; lean = {x, z}, the top's shift.
function shapes.box(spec)
  local fields = described(spec, NONE, {})
  if type(fields.size) == "number" then fields.size = { fields.size, fields.size, fields.size } end
  if type(fields.taper) == "number" then fields.taper = { fields.taper, fields.taper } end
  return render.Box(fields)
end

--- A box that stands on `at` instead of being centred on it.
function shapes.block(spec)
  local fields = described(spec, NONE, {})
  local at = spec.at or { 0, 0, 0 }
  fields.at = { at[1], at[2] + spec.size[2] / 2, at[3] }
  return shapes.box(fields)
end

--- size. A ramp that rises toward +z.
function shapes.wedge(spec)
  return shapes.box(described(spec, NONE, { taper = { 1, 0 }, lean = { 0, spec.size[3] / 2 } }))
end

local function revolved(spec, profile)
  local fields = described(spec, ROUND, { profile = profile, sides = ROUND_SIDES })
  if not AXIS_TURN[spec.axis] then return render.Lathe(fields) end
  local lying = render.Lathe { profile = profile, sides = fields.sides, turn = AXIS_TURN[spec.axis] }
  fields.profile, fields.sides, fields.parts = nil, nil, { lying }
  return render.Group(fields)
end

--- profile = {{radius, y}, ...}; sides; axis = "x" or "z" lays any round shape down, its top toward that axis.
function shapes.lathe(spec) return revolved(spec, spec.profile) end

--- radius; height; top, the radius at the top; bevel.
function shapes.cylinder(spec)
  local bottom, top, half, bevel = spec.radius, spec.top or spec.radius, spec.height / 2, spec.bevel
  if not bevel then return revolved(spec, { { bottom, -half }, { top, half } }) end
  return revolved(spec, {
    { bottom - bevel, -half }, { bottom, bevel - half }, { top, half - bevel }, { top - bevel, half },
  })
end

--- radius; height.
function shapes.cone(spec) return revolved(spec, { { spec.radius, -spec.height / 2 }, { 0, spec.height / 2 } }) end

--- Appends to `points` the `steps` + 1 points of an arc round `centre`; degrees count from +x toward +y.
function shapes.arc(points, centre, radius, from, to, steps)
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[#points + 1] = { centre[1] + radius * math.cos(angle), centre[2] + radius * math.sin(angle) }
  end
  return points
end

--- radius; rings. Scale it for an egg.
function shapes.sphere(spec) return revolved(spec, shapes.arc({}, { 0, 0 }, spec.radius, -90, 90, spec.rings or 6)) end

--- radius; rings. The upper half of a sphere, standing on its origin.
function shapes.dome(spec) return revolved(spec, shapes.arc({}, { 0, 0 }, spec.radius, 0, 90, spec.rings or 3)) end

--- radius; height, from tip to tip; top, the upper radius; rings, in each cap.
function shapes.capsule(spec)
  local bottom, top, half, rings = spec.radius, spec.top or spec.radius, spec.height / 2, spec.rings or 2
  local profile = shapes.arc({}, { 0, bottom - half }, bottom, -90, 0, rings)
  return revolved(spec, shapes.arc(profile, { 0, half - top }, top, 0, 90, rings))
end

--- radius, to the middle of the tube; thickness; rings, round the tube.
function shapes.torus(spec)
  local profile = shapes.arc({}, { spec.radius, 0 }, spec.thickness / 2, 0, 360, spec.rings or 5)
  profile[#profile] = profile[1]
  return revolved(spec, profile)
end

--- outline = {{x, y}, ...}, seen from behind; depth, along z; bevel.
function shapes.extrusion(spec) return render.Extrusion(described(spec, NONE, {})) end

local SWEPT = keys("outline", "width", "height", "bevel")

local function swept(spec, depth, turn)
  local body = render.Extrusion { outline = spec.outline, depth = depth, bevel = spec.bevel, turn = turn }
  return render.Group(described(spec, SWEPT, { parts = { body } }))
end

--- outline = {{z, y}, ...}, seen from the side; width, along x; bevel.
function shapes.profile(spec) return swept(spec, spec.width, { 0, -90, 0 }) end

--- outline = {{x, z}, ...}, seen from above; height, along y; bevel.
function shapes.slab(spec) return swept(spec, spec.height, { 90, 0, 0 }) end

--- A closed skin over the rings listed in `spec`, each a list of as many {x, y, z} as the first.
function shapes.loft(spec)
  local points = {}
  for _, ring in ipairs(spec) do table.move(ring, 1, #ring, #points + 1, points) end
  return render.Loft(described(spec, NONE, { points = points, ringSize = #spec[1] }))
end

--- One flat face through the {x, y, z} listed in `spec`, seen from where they run clockwise; twoSided.
function shapes.face(spec) return render.Face(described(spec, NONE, { points = table.move(spec, 1, #spec, 1, {}) })) end

local SIZED = keys("size")

--- size = {x, y}. An upright rectangle seen from +z: two triangles for a window or a label.
function shapes.panel(spec)
  local x, y = spec.size[1] / 2, spec.size[2] / 2
  return render.Face(described(spec, SIZED, { points = { { -x, -y, 0 }, { x, -y, 0 }, { x, y, 0 }, { -x, y, 0 } } }))
end

--- size = {x, z}. A level rectangle seen from above.
function shapes.tile(spec)
  local x, z = spec.size[1] / 2, spec.size[2] / 2
  return render.Face(described(spec, SIZED, { points = { { -x, 0, -z }, { -x, 0, z }, { x, 0, z }, { x, 0, -z } } }))
end

--- radius; sides. A level disc seen from above.
function shapes.disc(spec)
  local points, sides = {}, spec.sides or ROUND_SIDES
  for index = 1, sides do
    local angle = 2 * math.pi * (index + 0.5) / sides
    points[index] = { spec.radius * math.sin(angle), 0, spec.radius * math.cos(angle) }
  end
  return render.Face(described(spec, keys("radius", "sides"), { points = points }))
end

--- The length, middle and turn that lay an upright shape from one point to another.
local function span(from, to)
  local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  local level = math.sqrt(x * x + z * z)
  local turn = { math.deg(math.atan(level, y)), level > 0 and math.deg(math.atan(x, z)) or 0, 0 }
  return math.sqrt(level * level + y * y), { from[1] + x / 2, from[2] + y / 2, from[3] + z / 2 }, turn
end

--- from; to; thickness, a number or {wide, deep}; bevel; taper. A square bar between two points.
function shapes.beam(spec)
  local length, at, turn = span(spec.from, spec.to)
  local section = type(spec.thickness) == "number" and { spec.thickness, spec.thickness } or spec.thickness
  local size = { section[1], length, section[2] }
  local bar = shapes.box { size = size, bevel = spec.bevel, taper = spec.taper, at = at, turn = turn }
  return render.Group(described(spec, SPAN, { parts = { bar } }))
end

--- from; to; radius; top, the radius at `to`; sides. A round bar between two points.
function shapes.rod(spec)
  local length, at, turn = span(spec.from, spec.to)
  local bar = shapes.cylinder {
    radius = spec.radius, top = spec.top, height = length, sides = spec.sides or 6, at = at, turn = turn,
  }
  return render.Group(described(spec, SPAN, { parts = { bar } }))
end

return shapes
