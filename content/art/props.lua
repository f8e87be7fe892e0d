-- Props and nature; see docs/city.md. `props.crate { position =, yaw = }` is an object, `props.mesh.crate` its shape.
local lists = require "art.lists"
local model = require "art.model"

local props = { mesh = {}, names = {} }

local OWN = lists.keys("yaw", "solid")

--- An entry of a catalogue has a mesh and, if it is solid, `box`, the size of a collider that stands on its origin,
--- or `hull`, a shape to wrap one round. `crown`, a box { center =, size = }, is what stands out above a narrow
--- stem, such as leaves or a lamp's head, so that cameras and bodies keep out of it too.
local function collider(entry)
  if entry.hull then return physics.MeshCollider { mesh = entry.hull, convex = true } end
  if not entry.box then return false end
  return {
    physics.BoxCollider { size = entry.box, center = { 0, entry.box[2] / 2, 0 } },
    entry.crown and physics.BoxCollider { center = entry.crown.center, size = entry.crown.size } or false,
  }
end

local function builder(name, entry)
  local title = name:gsub("^%l", string.upper):gsub("_(%l)", string.upper)
  return function(spec)
    spec = spec or {}
    return model.part(lists.carry(spec, OWN, {
      name = title, mesh = entry.mesh, within = entry.within, rotation = { 0, spec.yaw or 0, 0 },
      spec.solid ~= false and collider(entry), table.unpack(spec),
    }))
  end
end

for _, catalogue in ipairs { "art.props.street", "art.props.yard", "art.props.nature", "art.props.prizes" } do
  for name, entry in pairs(require(catalogue)) do
    props[name], props.mesh[name] = builder(name, entry), entry.mesh
    props.names[#props.names + 1] = name
  end
end

return props
