-- Things found in yards, on building sites and on stunt tracks. Each stands on its origin and faces +z.
local palette = require "art.palette"
local shapes = require "art.shapes"

local yard = {}

local SMALL = 90

yard.crate = {
  box = { 1, 1, 1 }, within = SMALL,
  mesh = shapes.group {
    color = palette.darker(palette.wood, 0.2),
    shapes.block { size = { 0.92, 0.98, 0.92 }, color = palette.wood },
    shapes.group {
      copies = 4, spin = { 0, 90, 0 },
      shapes.block { size = { 0.12, 1, 0.12 }, at = { 0.44, 0, 0.44 }, baseless = true },
      shapes.block { size = { 0.76, 0.12, 0.1 }, at = { 0, 0, 0.45 }, copies = 2, step = { 0, 0.88, 0 } },
      shapes.panel { size = { 0.12, 1.12 }, at = { 0, 0.5, 0.475 }, turn = { 0, 0, 45 } },
    },
  },
}

local function barrel(color)
  return {
    box = { 0.7, 1.05, 0.7 }, within = SMALL,
    mesh = shapes.group {
      shapes.lathe { profile = { { 0.36, 0 }, { 0.36, 1.05 }, { 0.31, 1.05 }, { 0.31, 1 } }, color = color },
      shapes.cylinder {
        radius = 0.385, height = 0.08, at = { 0, 0.3, 0 }, copies = 2, step = { 0, 0.42, 0 },
        color = palette.lighter(color, 0.6),
      },
    },
  }
end

yard.barrel = barrel(palette.red)
yard.blue_barrel = barrel(palette.blue)

yard.cone = {
  box = { 0.4, 0.75, 0.4 }, within = SMALL,
  mesh = shapes.group {
    color = palette.orange,
    shapes.block { size = { 0.5, 0.05, 0.5 } },
    shapes.lathe { profile = { { 0.2, 0.05 }, { 0.04, 0.75 } }, sides = 8 },
    shapes.lathe { profile = { { 0.14, 0.35 }, { 0.105, 0.51 } }, sides = 8, color = palette.white },
  },
}

yard.barrier = {
  box = { 2.4, 1.1, 0.4 }, within = SMALL,
  mesh = shapes.group {
    shapes.box { size = { 2.4, 0.36, 0.08 }, at = { 0, 0.88, 0 }, color = palette.white },
    shapes.box {
      size = { 0.28, 0.37, 0.1 }, at = { -1, 0.88, 0 }, lean = { 0.2, 0 }, copies = 4, step = { 0.6, 0, 0 },
      color = palette.red,
    },
    shapes.group {
      mirror = "x",
      shapes.beam { from = { 1, 0, 0.3 }, to = { 1, 0.72, 0 }, thickness = 0.07, mirror = "z", color = palette.slate },
      shapes.block { size = { 0.16, 0.18, 0.12 }, at = { 1, 1.06, 0 }, color = palette.yellow, glow = 0.8 },
    },
  },
}

yard.road_block = {
  box = { 3, 0.95, 0.7 },
  mesh = shapes.group {
    shapes.profile {
      outline = {
        { -0.38, 0 }, { 0.38, 0 }, { 0.36, 0.2 }, { 0.15, 0.45 }, { 0.15, 0.95 }, { -0.15, 0.95 }, { -0.15, 0.45 },
        { -0.36, 0.2 },
      },
      width = 3, color = palette.concrete,
    },
    shapes.box {
      size = { 0.35, 0.3, 0.32 }, at = { -1.15, 0.7, 0 }, lean = { 0.2, 0 }, copies = 4, step = { 0.7, 0, 0 },
      color = palette.orange,
    },
  },
}

local picket = { { -0.08, 0 }, { 0.08, 0 }, { 0.08, 0.85 }, { 0, 1 }, { -0.08, 0.85 } }
local picket_face = { twoSided = true, at = { -1.8, 0, 0 }, copies = 10, step = { 0.4, 0, 0 } }
for index, point in ipairs(picket) do picket_face[index] = { point[1], point[2], 0.04 } end

--- Both fences are 4 long.
yard.picket_fence = {
  box = { 4, 1, 0.15 }, within = SMALL,
  mesh = shapes.group {
    color = palette.white,
    shapes.face(picket_face),
    shapes.box { size = { 4, 0.09, 0.05 }, at = { 0, 0.3, 0 }, copies = 2, step = { 0, 0.38, 0 } },
  },
}

yard.fence = {
  box = { 4, 1.2, 0.2 }, within = 130,
  mesh = shapes.group {
    shapes.block { size = { 0.18, 1.3, 0.18 }, at = { 1, 0, 0 }, mirror = "x", baseless = true, color = palette.bark },
    shapes.box {
      size = { 4, 0.16, 0.07 }, at = { 0, 0.55, 0.1 }, copies = 2, step = { 0, 0.48, 0 }, color = palette.wood,
    },
  },
}

yard.skip = {
  box = { 2.2, 1.4, 1.3 }, within = SMALL,
  mesh = shapes.group {
    shapes.block { size = { 1.9, 1.05, 1 }, at = { 0, 0.15, 0 }, taper = { 1.12, 1.25 }, color = palette.pine },
    shapes.block {
      size = { 1.06, 0.18, 1.35 }, at = { 0.55, 1.2, 0 }, taper = 0.85, mirror = "x", color = palette.charcoal,
    },
    shapes.block { size = { 0.15, 0.16, 0.15 }, at = { 0.75, 0, 0.35 }, mirror = "xz", color = palette.tyre },
  },
}

local function container(color)
  return {
    box = { 2.5, 2.6, 6 },
    mesh = shapes.group {
      color = palette.darker(color, 0.18),
      shapes.block { size = { 2.5, 2.6, 6 }, color = color, baseless = true },
      shapes.panel {
        size = { 0.22, 2.2 }, turn = { 0, 90, 0 }, at = { 1.26, 1.3, -2.5 }, copies = 11, step = { 0, 0, 0.5 },
        mirror = "x",
      },
      shapes.panel { size = { 0.07, 2.3 }, at = { 0.2, 1.3, 3.01 }, copies = 2, step = { 0.55, 0, 0 }, mirror = "xz" },
    },
  }
end

yard.container = container(palette.orange)
yard.blue_container = container(palette.blue)

local RAMP = { 5, 2, 9 }
local ramp_body = shapes.wedge { size = RAMP, at = { 0, RAMP[2] / 2, 0 } }

--- 5 wide and 9 long; it rises to 2 toward +z.
yard.ramp = {
  hull = ramp_body,
  mesh = shapes.group {
    shapes.group { ramp_body, color = palette.blue },
    shapes.group {
      turn = { -math.deg(math.atan(RAMP[2], RAMP[3])), 0, 0 }, at = { 0, RAMP[2] / 2 + 0.015, 0 },
      shapes.tile { size = { 0.3, 9.2 }, at = { 2.35, 0, 0 }, mirror = "x", color = palette.white },
      shapes.face {
        { 0, 0, -2.6 }, { 0, 0, -1.6 }, { 1.6, 0, -2.8 }, { 1.6, 0, -3.8 },
        copies = 3, step = { 0, 0, 2.6 }, mirror = "x", color = palette.yellow,
      },
    },
  },
}

return yard
