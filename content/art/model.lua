-- Turns shapes into objects.
local lists = require "art.lists"

local model = {}

--- For see-through shapes; their colour's opacity decides how much shows.
model.glass = render.Material { blend = "Transparent", shine = 0.6 }

local OWN = lists.keys("mesh", "material", "shadow", "within")

--- An object that shows `mesh`. Takes material, shadow = false and within, the distance at which it is still drawn;
--- everything else in `spec` goes to the object.
function model.part(spec)
  local renderer = render.MeshRenderer {
    mesh = spec.mesh, material = spec.material, castShadows = spec.shadow, drawDistance = spec.within,
  }
  return object(lists.carry(spec, OWN, { renderer, table.unpack(spec) }))
end

--- A see-through part.
function model.glazing(mesh)
  return model.part { name = "Glass", mesh = mesh, material = model.glass, shadow = false }
end

return model
