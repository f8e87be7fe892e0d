-- Street furniture. Each piece stands on its origin and faces +z.
local lettering = require "art.lettering"
local palette = require "art.palette"
local shapes = require "art.shapes"

local street = {}

local SMALL = 70

local function pole(height, color)
  return shapes.cylinder {
    radius = 0.1, top = 0.06, height = height, sides = 4, at = { 0, height / 2, 0 }, color = color, baseless = true,
  }
end

street.lamp = {
  box = { 0.25, 6, 0.25 }, crown = { center = { 0, 6.35, 0.9 }, size = { 0.45, 0.5, 1.6 } }, within = 130,
  mesh = shapes.group {
    color = palette.slate,
    pole(6),
    shapes.block { size = { 0.34, 0.8, 0.34 }, taper = 0.6, baseless = true },
    shapes.beam { from = { 0, 5.9, 0 }, to = { 0, 6.4, 1.3 }, thickness = 0.09 },
    shapes.box { size = { 0.42, 0.18, 0.9 }, at = { 0, 6.42, 1.6 }, taper = 0.6 },
    shapes.tile { size = { 0.34, 0.8 }, at = { 0, 6.32, 1.6 }, turn = { 180, 0, 0 }, color = palette.lamp, glow = 1 },
  },
}

local function signal(y, color, glow)
  return shapes.disc { radius = 0.14, sides = 6, turn = { 90, 0, 0 }, at = { 0, y, 0.21 }, color = color, glow = glow }
end

street.traffic_light = {
  box = { 0.25, 4, 0.25 }, within = 110,
  mesh = shapes.group {
    pole(3.2, palette.slate),
    shapes.block { size = { 0.52, 1.25, 0.36 }, at = { 0, 2.95, 0 }, color = palette.yellow },
    shapes.group {
      mirror = "z",
      shapes.panel { size = { 0.38, 1.1 }, at = { 0, 3.575, 0.195 }, color = palette.charcoal },
      signal(3.92, palette.crimson, 0), signal(3.58, palette.gold, 0), signal(3.24, "#4BF08A", 1),
    },
  },
}

street.stop_sign = {
  box = { 0.15, 2.8, 0.15 }, within = SMALL,
  mesh = shapes.group {
    pole(2.5, palette.steel),
    shapes.cylinder { radius = 0.48, height = 0.04, sides = 8, axis = "z", at = { 0, 2.5, 0.07 }, color = palette.red },
    lettering { text = "STOP", height = 0.23, at = { 0, 2.5, 0.1 }, color = palette.white },
  },
}

street.parking_sign = {
  box = { 0.15, 3, 0.15 }, within = SMALL,
  mesh = shapes.group {
    pole(2.4, palette.steel),
    shapes.box { size = { 0.9, 0.9, 0.08 }, at = { 0, 2.8, 0 }, color = palette.blue },
    lettering { text = "P", height = 0.6, at = { 0, 2.8, 0.05 }, color = palette.white },
  },
}

street.hydrant = {
  box = { 0.35, 0.8, 0.35 }, within = SMALL,
  mesh = shapes.group {
    color = palette.red,
    shapes.lathe { profile = { { 0.18, 0 }, { 0.14, 0.55 }, { 0.2, 0.6 }, { 0, 0.82 } }, sides = 6, baseless = true },
    shapes.box { size = { 0.48, 0.12, 0.12 }, at = { 0, 0.42, 0 }, color = palette.silver },
  },
}

street.bin = {
  box = { 0.55, 0.95, 0.55 }, within = SMALL,
  mesh = shapes.group {
    shapes.cylinder { radius = 0.26, top = 0.33, height = 0.8, sides = 6, at = { 0, 0.4, 0 }, color = palette.pine },
    shapes.cylinder { radius = 0.37, top = 0.2, height = 0.18, sides = 6, at = { 0, 0.89, 0 }, color = palette.slate },
  },
}

street.bench = {
  box = { 1.9, 0.9, 0.6 }, within = SMALL,
  mesh = shapes.group {
    color = palette.wood,
    shapes.box { size = { 1.9, 0.07, 0.5 }, at = { 0, 0.45, 0.05 } },
    shapes.box { size = { 1.9, 0.16, 0.06 }, at = { 0, 0.65, -0.22 }, copies = 2, step = { 0, 0.22, -0.03 } },
    shapes.profile {
      outline = { { 0.26, 0 }, { 0.22, 0.42 }, { -0.24, 0.42 }, { -0.29, 0.92 }, { -0.35, 0.92 }, { -0.33, 0 } },
      width = 0.08, at = { 0.75, 0, 0 }, mirror = "x", color = palette.charcoal,
    },
  },
}

street.bus_stop = {
  box = { 3.6, 2.7, 0.3 }, within = 110,
  mesh = shapes.group {
    color = palette.slate,
    shapes.block { size = { 0.12, 2.6, 0.12 }, at = { 1.75, 0, 0 }, mirror = "x" },
    shapes.block { size = { 3.4, 1.9, 0.05 }, at = { 0, 0.5, 0 }, color = palette.glass },
    shapes.box { size = { 3.9, 0.34, 1.5 }, at = { 0, 2.7, 0.5 }, bevel = 0.05, color = palette.teal },
    shapes.box { size = { 2.6, 0.08, 0.4 }, at = { 0, 0.5, 0.25 }, color = palette.wood },
    lettering { text = "BUS", height = 0.22, at = { 0, 2.7, 1.26 }, color = palette.white },
  },
}

street.parasol = {
  box = { 1.1, 0.8, 1.1 }, within = 110,
  mesh = shapes.group {
    color = palette.white,
    pole(2.4),
    shapes.cylinder { radius = 0.65, height = 0.06, sides = 8, at = { 0, 0.78, 0 } },
    shapes.block {
      size = { 0.4, 0.45, 0.4 }, at = { 1, 0, 0 }, copies = 3, spin = { 0, 120, 0 }, color = palette.wood,
    },
    shapes.group {
      copies = 4, spin = { 0, 90, 0 },
      shapes.face { { 0, 2.75, 0 }, { 0, 2.15, 1.6 }, { 1.13, 2.15, 1.13 }, twoSided = true, color = palette.red },
      shapes.face { { 0, 2.75, 0 }, { 1.13, 2.15, 1.13 }, { 1.6, 2.15, 0 }, twoSided = true },
    },
  },
}

local function water_level(radius, y)
  return shapes.disc { radius = radius, sides = 12, at = { 0, y, 0 }, color = palette.water, mottle = 0.06, glow = 0.3 }
end

street.fountain = {
  hull = shapes.cylinder { radius = 4.2, height = 0.7, sides = 12, at = { 0, 0.35, 0 } },
  mesh = shapes.group {
    color = palette.cream,
    shapes.lathe { profile = { { 4.3, 0 }, { 4.2, 0.7 }, { 3.7, 0.7 }, { 3.6, 0.3 } }, sides = 12, baseless = true },
    shapes.lathe {
      profile = { { 0.9, 0.3 }, { 0.4, 1.5 }, { 1.8, 2.1 }, { 0.3, 2.1 }, { 0.25, 3 }, { 0.9, 3.3 } }, sides = 8,
    },
    water_level(3.7, 0.52), water_level(1.5, 2.12),
    shapes.group {
      color = palette.glass, glow = 0.6,
      shapes.capsule { radius = 0.12, top = 0.35, height = 1.3, sides = 6, at = { 0, 3.8, 0 } },
      shapes.rod {
        from = { 0, 2.1, 1.6 }, to = { 0, 0.5, 2.3 }, radius = 0.06, top = 0.14, sides = 3, copies = 8,
        spin = { 0, 45, 0 },
      },
    },
  },
}

return street
