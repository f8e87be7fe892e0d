-- The part of the script interface that is written in Lua. docs/playtest.md describes all of it.
local Entity, Vector = ...

local FRAMES_PER_SECOND = 60
local DEFAULT_TIME_OUT = 30

-- Vectors

function vec(x, y, z)
  if type(x) == "table" then return vec(x.x or x[1], x.y or x[2], x.z or x[3]) end
  return setmetatable({ x = x, y = y, z = z or 0 }, Vector)
end

Vector.__index = Vector

function Vector.__add(a, b)
  a, b = vec(a), vec(b)
  return vec(a.x + b.x, a.y + b.y, a.z + b.z)
end

function Vector.__mul(v, factor)
  if type(v) == "number" then v, factor = factor, v end
  return vec(v.x * factor, v.y * factor, (v.z or 0) * factor)
end

function Vector.__sub(a, b) return a + vec(b) * -1 end
function Vector.__unm(v) return v * -1 end
function Vector.__div(v, divisor) return v * (1 / divisor) end
function Vector.__tostring(v) return ("(%.2f, %.2f, %.2f)"):format(v.x, v.y, v.z or 0) end

function Vector.dot(a, b)
  a, b = vec(a), vec(b)
  return a.x * b.x + a.y * b.y + a.z * b.z
end

function Vector.length(v) return math.sqrt(v:dot(v)) end
function Vector.flat(v) return vec(v.x, 0, v.z) end
function Vector.heading(v) return math.deg(math.atan(v.x, v.z)) end

function Vector.normalized(v)
  local length = v:length()
  return length > 0 and v / length or v
end

-- Objects and components

local methods = {}

function methods.component(entity, class) return component(class, entity) end
function methods.find(entity, path) return find(path, entity) end

function Entity.__index(entity, name)
  if Entity.has_operation(entity, name) then
    return function(_, ...) return Entity.call_operation(entity, name, ...) end
  end
  if name == "id" then return Entity.identity(entity) end
  return methods[name] or Entity.read(entity, name)
end

function Entity.__eq(a, b) return a.id == b.id end

function Entity.__tostring(entity)
  if not entity.exists then return "(gone)" end
  return object_of(entity).path
end

-- Time

function wait(seconds) step(math.max(1, math.floor(seconds * FRAMES_PER_SECOND + 0.5))) end

--- Steps until the test holds and gives its result; fails after so many seconds.
function wait_until(test, seconds, what)
  seconds = seconds or DEFAULT_TIME_OUT
  for _ = 0, seconds * FRAMES_PER_SECOND do
    local result = test()
    if result then return result end
    step(1)
  end
  error(("timed out after %g s%s"):format(seconds, what and " waiting for " .. what or ""), 2)
end

function wait_for_scene(name, seconds)
  wait_until(function() return scene() == name end, seconds, "the scene " .. name)
end
