-- The reserve's ten emergencies, by row, in the terms of sites/city.lua. Two end on foot, at `drop`.
local forks = require("rescue.worlds.reserve_plan").forks

local gate, east, north, west, south_west, south, farm =
  forks.gate, forks.east, forks.north, forks.west, forks.south_west, forks.south, forks.farm

return {
  [10] = {
    procedure = "examine_and_load", set = "poachers_camp",
    instruction = "A poacher has shot a zebra in the south. Bring it to the animal hospital.",
    start = { 22, 53, 255 }, out = { north, west, south_west, south }, park = { 10, -108, 145 },
    back = { south, east, gate }, work = { { 8, -7.5, 143 } },
  },
  [11] = {
    procedure = "examine_and_load", set = "herd",
    instruction = "A zebra has fallen ill on the western plain. Bring it to the animal hospital.",
    start = { 19, 5, 324 }, out = { north, west }, park = { -125, 42, 300 }, back = { west, north, east, gate },
    work = { { -6.5, 7.5, -85 } },
  },
  [12] = {
    procedure = "examine_and_load", set = "trampled_pen",
    instruction = "An elephant has trampled a crocodile by the pond. Bring it to the animal hospital.",
    start = { 58, 23, 341 }, out = { farm, north, west, south_west }, park = { -130, -36, 276 },
    back = { south_west, south, east, gate }, work = { { -9, -3.5, 255 } },
  },
  [13] = {
    procedure = "examine_and_load", set = "den",
    instruction = "A bear lies sick outside its den. Bring it to the animal hospital.",
    start = { 5, -32, 228 }, out = { south, south_west, west, north }, park = { -65, 85, 344 },
    back = { north, farm, gate }, work = { { -9, 5.5, 192 } },
  },
  [14] = {
    procedure = "examine_and_load", set = "pride_rock",
    instruction = "A lion has lost a fight with a tiger. Bring it to the animal hospital.",
    start = { -45, -40, 301 }, out = { south_west, west, north, farm }, park = { -5, 100, 307 }, back = { farm, gate },
    work = { { -10, 5.5, -50 } },
  },
  [15] = {
    procedure = "carry_on_foot", set = "broken_fence",
    instruction = "A sheep is stuck in a broken fence. Free it and carry it back to its flock.",
    start = { -65, 2, 10 }, out = { west, north, farm }, park = { 84, 92, 50 }, drop = { 116, 114 },
    work = { { -6.5, 10, 216 } },
  },
  [16] = {
    procedure = "examine_and_load", set = "thicket",
    instruction = "A tiger has collapsed in the thicket. Bring it to the animal hospital.",
    start = { 50, -12, 276 }, out = { east, south, south_west, west }, park = { -125, 5, 294 },
    back = { west, north, east, gate }, work = { { -10, -1.5, 175 } },
  },
  [17] = {
    procedure = "carry_on_foot", set = "roadside",
    instruction = "A cat was run over near the lodge. Carry it to the vet who is waiting up the track.",
    start = { -35, 37, 253 }, out = { west, south_west, south, east, gate }, park = { 124, -74, 138 },
    drop = { 120, -42 }, work = { { 0.5, -9, 200 } },
  },
  [18] = {
    procedure = "examine_and_load", set = "grazing",
    instruction = "A tiger has mauled a gazelle. Bring it to the animal hospital.",
    start = { -35, 37, 73 }, out = { north, east }, park = { 75, -72, 140 }, back = { east, gate },
    work = { { 8.5, -7, 142 } },
  },
  [19] = {
    procedure = "examine_and_load", set = "road_accident",
    instruction = "A car has hit a bear on the south track. Bring the bear to the animal hospital.",
    start = { 50, -12, 276 }, out = { east, south }, park = { -80, -82, 229 }, back = { south, east, gate },
    work = { { -7, -7.5, 148 } },
  },
}
