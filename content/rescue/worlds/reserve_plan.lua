-- The plan of the animal reserve. Places are { x, z }.
local forks = {
  gate = { 70, -14 }, east = { 30, -10 }, north = { -10, 45 }, west = { -60, 30 }, south_west = { -70, -25 },
  south = { -20, -55 }, farm = { 45, 60 },
}
local bay = { 110, -14 }

return {
  forks = forks,
  --- Of its grass and of its dirt tracks, which the films shot in it share.
  colors = { savannah = "#A9C65A", dirt = "#D8B074" },
  bay = bay,
  --- From the middle to the fence.
  reach = 170,
  --- The main tracks; each site adds its own spur.
  tracks = {
    { bay, forks.gate, forks.east, forks.north, forks.west, forks.south_west, forks.south, forks.east },
    { forks.north, forks.farm, forks.gate },
  },
  lakes = { { -22, -6, radius = 22 }, { -152, -52, radius = 11 } },
}
