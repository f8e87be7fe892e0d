-- The open world's town: the one city that the scene, its roads and its missions share.
-- The streets lie just above the height at which a climb ends, and just below the height at which loot is dropped.
local STREET_LEVEL = -0.7

local town = require("art.city").build {
  map = {
    "RASOI",
    "SODAP",
    "ADODS",
    "HSZSO",
    "ASDOW",
    "OPSCA",
    "RSASR",
  },
  origin = { 0, STREET_LEVEL, 0 }, seed = 8, coast = "south",
  -- The rope pull's climber stands only on the layer "Ground", so the roofs carry slabs of it and the streets a copy.
  -- The highest roof notes the hero who leaves it over its edge.
  buildings = { tag = "FreeClimb", roofs = "Ground", roof_edge = function() return my_RopeJumpAtEdge {} end },
  ground = { layer = "Environment", also_layer = "Ground" }, road = { tag = "street" },
}
town.street_level = STREET_LEVEL

return town
