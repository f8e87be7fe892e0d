-- The flat picture of a world that the minimap's camera looks down on.
local model = require "art.model"
local shapes = require "art.shapes"

local map = { LAND = "#2A4A48", ROAD = "#9FB0C8", BUILT = "#2C3A62", GREEN = "#2F6F4A", WATER = "#2C83B8" }

local FLAT = render.Material { unlit = true }

--- `drawn` is a list of flat shapes between the heights 0 and 2.
function map.object(drawn)
  return model.part { name = "Map", layer = "Minimap", mesh = shapes.group(drawn), material = FLAT, shadow = false }
end

return map
