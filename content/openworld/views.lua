-- What all cameras that look at the town have in common.
local lists = require "art.lists"

local views = {}

views.MASK = { except = { "Minimap", "BigMap", "Preview" } }

function views.camera(fields)
  return render.Camera(lists.with({ fieldOfView = 55, farClip = 700, mask = views.MASK }, fields))
end

--- A hidden camera that takes the ground camera's place for as long as it is shown. Takes an object's options.
function views.cutaway(spec)
  spec.tag, spec.shown = "MainCamera", false
  table.insert(spec, { views.camera { fieldOfView = 50 }, FallCamera { MainCam = ref "HeroLens" } })
  return object(spec)
end

return views
