-- Plants, rocks and hills. Each stands on its origin.
local palette = require "art.palette"
local shapes = require "art.shapes"

local nature = {}

local TRUNK = { 0.45, 3, 0.45 }

local function trunk(height, radius)
  return shapes.cylinder {
    radius = radius, top = radius * 0.6, height = height, sides = 5, at = { 0, height / 2, 0 }, color = palette.bark,
    baseless = true,
  }
end

--- A lumpy ball of leaves or stone.
local function clump(radius, at, color, scale)
  return shapes.sphere {
    radius = radius, rings = 4, sides = radius > 1.2 and 7 or 5, rough = radius * 0.13, scale = scale, at = at,
    color = color, mottle = 0.06,
  }
end

local function broadleaf(color)
  return {
    box = TRUNK, crown = { center = { 0, 4.5, 0 }, size = { 3.6, 3.4, 3.6 } },
    mesh = shapes.group {
      trunk(3.4, 0.26),
      clump(1.8, { 0, 4.6, 0 }, color, { 1, 0.9, 1 }),
      clump(1.15, { 1.1, 3.7, 0.5 }, palette.lighter(color, 0.12)),
      clump(1.05, { -1.1, 3.8, -0.4 }, palette.darker(color, 0.08)),
    },
  }
end

nature.tree = broadleaf(palette.leaf)
nature.blossom_tree = broadleaf("#F7A8C6")
nature.autumn_tree = broadleaf("#F0A63A")

nature.poplar = {
  box = TRUNK, crown = { center = { 0, 4.4, 0 }, size = { 2.4, 4.8, 2.4 } }, mesh = shapes.group { trunk(2.4, 0.2), clump(1.3, { 0, 4.4, 0 }, "#7DBE45", { 1, 2, 1 }) },
}

local function tier(radius, y)
  return shapes.cone { radius = radius, height = radius * 1.5, sides = 7, at = { 0, y, 0 }, rough = 0.1 }
end

nature.pine = {
  box = TRUNK, crown = { center = { 0, 4.6, 0 }, size = { 3.6, 4, 3.6 } },
  mesh = shapes.group {
    trunk(2, 0.28), tier(2.2, 3.2), tier(1.7, 4.7), tier(1.2, 6), color = palette.pine, mottle = 0.07,
  },
}

local frond = shapes.group {
  shapes.face { { 0, 0, 0 }, { 0, 0.6, 1.3 }, { 0.55, 0.3, 1.3 }, twoSided = true },
  shapes.face { { 0, 0.6, 1.3 }, { 0, -0.6, 3 }, { 0.55, 0.3, 1.3 }, twoSided = true },
  mirror = "x",
}

nature.palm = {
  box = TRUNK, crown = { center = { 0.8, 6, 0 }, size = { 5, 1.6, 5 } },
  mesh = shapes.group {
    color = palette.wood,
    shapes.rod { from = { 0, -0.1, 0 }, to = { 0.2, 3.2, 0 }, radius = 0.3, top = 0.2, sides = 5 },
    shapes.rod { from = { 0.2, 3.1, 0 }, to = { 0.8, 6.1, 0 }, radius = 0.21, top = 0.15, sides = 5 },
    shapes.group {
      shapes.group { frond, copies = 7, spin = { 0, 360 / 7, 0 } }, at = { 0.8, 6, 0 }, color = palette.leaf,
      mottle = 0.08,
    },
  },
}

nature.acacia = {
  box = TRUNK, crown = { center = { 0, 4.7, 0 }, size = { 6, 1.6, 4.2 } },
  mesh = shapes.group {
    color = palette.bark,
    trunk(2.4, 0.3),
    shapes.rod { from = { 0, 2.1, 0 }, to = { 1.5, 4.6, 0.2 }, radius = 0.17, top = 0.09, sides = 4 },
    shapes.rod { from = { 0, 2.1, 0 }, to = { -1.4, 4.1, -0.3 }, radius = 0.17, top = 0.09, sides = 4 },
    clump(2.7, { 1.2, 5, 0.2 }, "#8DB544", { 1, 0.26, 1 }),
    clump(2, { -1.6, 4.3, -0.3 }, "#7AA63F", { 1, 0.28, 1 }),
  },
}

nature.bush = {
  within = 110,
  mesh = shapes.group {
    clump(0.8, { 0, 0.45, 0 }, palette.leaf, { 1.1, 0.85, 1.1 }), clump(0.55, { 0.75, 0.3, 0.2 }, "#6DC04E"),
  },
}

--- 4 long.
nature.hedge = {
  box = { 4, 1.2, 1 }, within = 130,
  mesh = shapes.block {
    size = { 4.1, 1.3, 1.1 }, at = { 0, -0.1, 0 }, bevel = 0.25, rough = 0.06, color = palette.leaf, mottle = 0.05,
  },
}

local function blooms(radius, count, color)
  return shapes.cone {
    radius = 0.2, height = 0.2, sides = 4, turn = { 180, 0, 0 }, at = { radius, 0.42, 0.1 }, copies = count,
    spin = { 0, 360 / count, 0 }, color = color,
  }
end

nature.flowers = {
  within = 70,
  mesh = shapes.group {
    shapes.dome { radius = 1.2, rings = 2, sides = 7, scale = { 1, 0.33, 1 }, color = palette.leaf, baseless = true },
    blooms(0.75, 6, palette.pink), blooms(0.28, 3, palette.yellow),
  },
}

nature.grass_tuft = {
  within = 50,
  mesh = shapes.face {
    { -0.07, 0, 0.08 }, { 0.07, 0, 0.08 }, { 0.05, 0.55, 0.3 },
    twoSided = true, copies = 5, spin = { 0, 72, 0 }, color = palette.leaf,
  },
}

local function stone(radius, at)
  return shapes.sphere {
    radius = radius, rings = 3, sides = 6, rough = radius * 0.2, scale = { 1.15, 0.8, 1 }, at = at,
    color = palette.rock,
    mottle = 0.07,
  }
end

local rock, boulder = stone(0.7, { 0, 0.25, 0 }), stone(2.2, { 0, 1, 0 })
nature.rock = { hull = rock, mesh = rock, within = 110 }
nature.boulder = { hull = boulder, mesh = shapes.group { boulder, stone(1.1, { 2.1, 0.4, 0.8 }) } }

nature.log = {
  box = { 3, 0.65, 0.65 }, within = 110,
  mesh = shapes.group {
    at = { 0, 0.32, 0 },
    shapes.cylinder { radius = 0.35, height = 3, sides = 7, axis = "x", color = palette.bark, mottle = 0.08 },
    shapes.cylinder { radius = 0.27, height = 3.03, sides = 7, axis = "x", color = palette.sand },
  },
}

--- 60 across and 14 high.
local hill = shapes.lathe {
  profile = { { 30, -2 }, { 22, 6 }, { 12, 12 }, { 0, 14 } }, sides = 9, rough = 1.8,
  color = palette.mix(palette.grass, palette.leaf, 0.5), mottle = 0.06,
}
nature.hill = { hull = hill, mesh = hill }

--- 120 across and 70 high.
local crag = shapes.lathe {
  profile = { { 60, -5 }, { 36, 26 }, { 15, 52 } }, sides = 7, rough = 5, color = "#7F97A8", mottle = 0.07,
}
local snow = shapes.lathe { profile = { { 15, 52 }, { 0, 70 } }, sides = 7, rough = 5, color = palette.white }
nature.mountain = { hull = crag, mesh = shapes.group { crag, snow } }

return nature
