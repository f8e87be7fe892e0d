-- A piece of the city being laid out. It collects objects in its own space and tells the city where things are.
local buildings = require "art.city.buildings"
local lists = require "art.lists"
local measures = require "art.city.measures"
local model = require "art.model"
local props = require "art.props"

local Plot = {}
Plot.__index = Plot

local VARIANTS = 12
local FLOOR_OPTIONS = lists.keys("also_layer")

--- `city` is the result being built and `options` what the caller asked for; the plot lies at (x, z) in the city.
function Plot.new(city, options, name, x, z)
  local root = object { name = name, position = { x, 0, z } }
  table.insert(city.object, root)
  return setmetatable({ city = city, options = options, root = root, x = x, z = z }, Plot)
end

--- Turns (x, z) about the plot's middle by `yaw` degrees.
function Plot.turned(x, z, yaw)
  local sin, cos = math.sin(math.rad(yaw)), math.cos(math.rad(yaw))
  return x * cos + z * sin, z * cos - x * sin
end

function Plot:world(x, y, z)
  local origin = self.options.origin
  return { origin[1] + self.x + x, origin[2] + y, origin[3] + self.z + z }
end

function Plot:add(child)
  table.insert(self.root, child)
  return child
end

--- Shows a flat shape that casts no shadow.
function Plot:surface(mesh, x, z, yaw)
  local position, rotation = { x or 0, 0, z or 0 }, { 0, yaw or 0, 0 }
  return self:add(model.part {
    name = "Surface", mesh = mesh, position = position, rotation = rotation, shadow = false,
  })
end

--- A collider whose top is at `top`, marked as the caller wants its `role` ("ground" or "road") to be. With the
--- option `also_layer` a copy of it lies on that layer too.
function Plot:floor(role, x, z, width, depth, top)
  local size, options = { width, measures.DEPTH, depth }, self.options[role]
  local spec = { position = { x, top - measures.DEPTH / 2, z }, physics.BoxCollider { size = size } }
  if options.also_layer then
    local copy = physics.BoxCollider { size = size }
    table.insert(spec, object { name = "Floor", tag = options.tag, layer = options.also_layer, copy })
  end
  return self:add(object(lists.carry(options, FLOOR_OPTIONS, spec)))
end

--- A trigger under a water surface at height `top`.
function Plot:water(x, z, width, depth, top)
  local trigger = physics.BoxCollider { size = { width, measures.DEPTH, depth }, isTrigger = true }
  local spec = { position = { x, top - measures.DEPTH / 2, z }, trigger }
  table.insert(self.city.water, self:add(object(lists.carry(self.options.water, {}, spec))))
end

function Plot:prop(name, x, z, yaw, scale, y)
  local spec = { position = { x, y or measures.KERB, z }, yaw = yaw, scale = scale }
  return self:add(props[name](lists.with(self.options.props, spec)))
end

--- A whole number from 0 below `count`; the same map and seed give the same run of them.
function Plot:random(count)
  self.options.seed = (self.options.seed * 1103515245 + 12345) % 0x80000000
  return (self.options.seed >> 12) % count
end

function Plot:choose(list) return list[self:random(#list) + 1] end

--- The next variant of a kind, so that neighbours differ.
function Plot:variant(kind)
  local used = self.options.variants
  used[kind] = ((used[kind] or self:random(VARIANTS)) + 1) % VARIANTS
  return used[kind]
end

--- Sets up a building; `yaw` is a multiple of 90.
function Plot:building(kind, x, z, yaw, variant)
  variant = variant or self:variant(kind)
  local spec = { kind = kind, variant = variant, position = { x, measures.KERB, z }, yaw = yaw }
  local built = self:add(buildings.new(lists.with(self.options.buildings, spec)))
  local size = buildings.design(kind, variant).boxes[1].size
  if yaw % 180 ~= 0 then size = { size[3], size[2], size[1] } end
  table.insert(self.city.buildings, {
    kind = kind, object = built, size = size, center = self:world(x, measures.KERB + size[2] / 2, z),
    top = self.options.origin[2] + measures.KERB + size[2],
  })
end

--- Names a spot. The first of each name is `city.places[name]`; every block also keeps its own.
function Plot:place(name, x, z, yaw, y)
  local place = { position = self:world(x, y or measures.KERB, z), yaw = yaw or 0 }
  self.city.places[name] = self.city.places[name] or place
  if self.block then self.block.places[name] = place end
end

return Plot
