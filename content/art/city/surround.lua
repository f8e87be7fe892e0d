-- What lies round the outer roads, so that no edge of the world is in view: suburbs, woods and hills, or a beach.
local Plot = require "art.city.plot"
local measures = require "art.city.measures"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local shapes = require "art.shapes"

local KERB, PAVEMENT, PITCH = measures.KERB, measures.PAVEMENT, measures.PITCH
local SIDES = { { "north", 0 }, { "east", 90 }, { "south", 180 }, { "west", 270 } }
local VERGE = 24     -- from the outer kerb to the limit of play
local HORIZON = 600  -- from the outer kerb to the end of the land
local BEACH, SHALLOWS, SEA_LEVEL, SEA_BED = VERGE + 3, 40, -0.7, -3
local WALL_HEIGHT = 300
local WOODS = { "pine", "tree", "pine", "poplar", "autumn_tree", "tree" }

--- One side of the surround, described as if it were the north: x runs along it, z from the outer kerb outward.
local Side = {}
Side.__index = Side

function Side:at(x, z) return Plot.turned(x, self.kerb + z, self.yaw) end

function Side:surface(mesh)
  local x, z = self:at(0, 0)
  self.plot:surface(mesh, x, z, self.yaw)
end

--- The middle and size of the strip from `near` to `far`, which reaches `beyond` the corners.
function Side:strip(near, far, beyond)
  local x, z = self:at(0, (near + far) / 2)
  local length = 2 * (self.half + beyond)
  if self.yaw % 180 == 0 then return x, z, length, far - near end
  return x, z, far - near, length
end

function Side:floor(near, far, beyond, top)
  local x, z, width, depth = self:strip(near, far, beyond)
  self.plot:floor("ground", x, z, width, depth, top)
end

function Side:prop(name, along, out, scale)
  local x, z = self:at(along, out)
  self.plot:prop(name, x, z, self.plot:random(360), scale)
end

--- Out of reach, so neither solid nor casting shadows.
function Side:scenery(mesh, along, out, scale, yaw)
  local x, z = self:at(along, out)
  local rotation = { 0, yaw and self.yaw + yaw or self.plot:random(360), 0 }
  self.plot:add(model.part {
    name = "Scenery", mesh = mesh, position = { x, 0, z }, rotation = rotation, scale = scale, shadow = false,
  })
end

function Side:wall(out)
  local x, z, width, depth = self:strip(out, out + 4, BEACH + SHALLOWS)
  local collider = physics.BoxCollider { size = { width, WALL_HEIGHT, depth } }
  self.plot:add(object { name = "Limit", layer = "IgnoreRay", position = { x, WALL_HEIGHT / 2 - 10, z }, collider })
end

--- Level ground from `near` to `far` that meets the next side's on the diagonal, in pieces for the haze to shade.
function Side:ground(near, far, y, color)
  local pieces, columns = { color = color, mottle = 0.025 }, 8
  local function corner(column, z) return { (2 * column / columns - 1) * (self.half + z), y, z } end
  while near < far do
    local next_z = math.min(far, near * 2 + 10)
    for column = 1, columns do
      table.insert(pieces, shapes.face {
        corner(column - 1, near), corner(column - 1, next_z), corner(column, next_z), corner(column, near),
      })
    end
    near = next_z
  end
  return shapes.group(pieces)
end

function Side:pavement()
  self:surface(shapes.group {
    self:ground(0.35, PAVEMENT, KERB, palette.pavement),
    shapes.block {
      size = { 2 * self.half + 0.7, KERB, 0.35 }, at = { 0, 0, 0.175 }, color = palette.white, baseless = true,
    },
  })
  for along = PITCH / 2 - self.half, self.half, PITCH / 2 do
    local x, z = self:at(along, 0.9)
    self.plot:prop("lamp", x, z, self.yaw + 180)
  end
end

local grove = shapes.group {
  shapes.group { props.mesh.pine, scale = 1.7 },
  shapes.group { props.mesh.poplar, at = { 7, 0, 3 }, scale = 1.6 },
  shapes.group { props.mesh.pine, at = { -6, 0, 4 }, scale = 1.3 },
}

function Side:country()
  local plot = self.plot
  self:surface(self:ground(PAVEMENT, HORIZON, KERB, palette.grass))
  self:floor(0, VERGE + 4, VERGE + 4, KERB)
  local hedge = shapes.block { size = { 2 * (self.half + VERGE), 1.6, 1.4 }, bevel = 0.3, color = palette.leaf }
  self:scenery(hedge, 0, VERGE + 0.7, 1, 0)
  -- A house closes the view down each street; trees stand between the houses.
  for along = measures.ROAD / 2 - self.half, self.half, PITCH / 2 do
    local x, z = self:at(along, 13)
    plot:building("house", x, z, (self.yaw + 180) % 360)
    self:prop(plot:choose(WOODS), along + 10, 8 + plot:random(4), 1.1)
    self:prop(plot:choose(WOODS), along + 17, 13 + plot:random(7), 1.4)
    self:scenery(grove, along + plot:random(16), VERGE + 10 + plot:random(8), 1)
  end
  for along = -self.half - 40, self.half + 40, 52 do
    self:scenery(props.mesh.hill, along, 92 + plot:random(20), { 1.6, 1.3 + plot:random(10) / 10, 1.5 })
  end
  for along = -self.half - 60, self.half + 100, 115 do
    self:scenery(props.mesh.mountain, along, 175 + plot:random(30), 1 + plot:random(5) / 10)
  end
  return VERGE
end

function Side:coast()
  local length = 2 * (self.half + BEACH)
  self:surface(shapes.group {
    self:ground(PAVEMENT, BEACH, KERB, palette.sand),
    shapes.block { size = { length, 1, 6 }, at = { 0, KERB - 1.01, BEACH }, taper = { 1, 0 }, color = palette.sand },
    shapes.tile {
      size = { length, 1.6 }, at = { 0, SEA_LEVEL + 0.03, BEACH + 2.6 }, color = palette.white, glow = 0.4,
    },
    shapes.group { self:ground(BEACH - 2, HORIZON, SEA_LEVEL, palette.water), glow = 0.3 },
    -- Banks, where the land of the neighbouring sides meets the sea.
    shapes.beam {
      from = { self.half + BEACH, -0.6, BEACH }, to = { self.half + HORIZON, -0.6, HORIZON }, thickness = { 8, 1.6 },
      mirror = "x", color = palette.sand,
    },
  })
  self:floor(0, BEACH + 1, VERGE + 4, KERB)
  self:floor(BEACH, BEACH + SHALLOWS, BEACH + SHALLOWS, SEA_BED)
  local x, z, width, depth = self:strip(BEACH + 1, BEACH + SHALLOWS, BEACH + SHALLOWS)
  self.plot:water(x, z, width, depth, SEA_LEVEL)
  for along = 10 - self.half, self.half, 18 do
    self:prop("palm", along, 6 + self.plot:random(3), 1.2)
    if self.plot:random(2) == 0 then self:prop("parasol", along + 8, 12 + self.plot:random(10)) end
  end
  x, z = self:at(0, 10)
  self.plot:place("beach", x, z, self.yaw)
  return BEACH + SHALLOWS - 4
end

--- Surrounds a grid of roads that measures `width` by `depth` from outer kerb to outer kerb.
return function(plot, width, depth)
  for _, compass in ipairs(SIDES) do
    local name, yaw = table.unpack(compass)
    local lengthways = yaw % 180 == 0
    local side = setmetatable({
      plot = plot, yaw = yaw, half = (lengthways and width or depth) / 2, kerb = (lengthways and depth or width) / 2,
    }, Side)
    side:pavement()
    local limit = plot.options.coast == name and side:coast() or side:country()
    if plot.options.walls then side:wall(limit) end
  end
end
