-- What stands on roofs. Each shape stands on its origin.
local lettering = require "art.lettering"
local lists = require "art.lists"
local palette = require "art.palette"
local shapes = require "art.shapes"

local rooftop = {}

local ROOFING = "#8D93A0"

--- A cornice round a flat roof whose surface is at `y`.
function rooftop.cornice(width, depth, y, color)
  return shapes.group {
    shapes.block { size = { width + 0.5, 0.6, depth + 0.5 }, at = { 0, y - 0.6, 0 }, color = color },
    shapes.tile { size = { width - 0.9, depth - 0.9 }, at = { 0, y + 0.02, 0 }, color = ROOFING },
  }
end

rooftop.cooler = shapes.group {
  shapes.block { size = { 2.2, 1, 1.2 }, color = palette.silver, baseless = true },
  shapes.disc { radius = 0.42, sides = 6, at = { 0.52, 1.02, 0 }, mirror = "x", color = palette.charcoal },
  shapes.panel { size = { 1.8, 0.5 }, at = { 0, 0.5, 0.62 }, mirror = "z", color = palette.steel },
}

rooftop.water_tank = shapes.group {
  shapes.block {
    size = { 0.16, 1.3, 0.16 }, at = { 0.8, 0, 0.8 }, mirror = "xz", color = palette.charcoal, baseless = true,
  },
  shapes.cylinder { radius = 1.35, height = 2.2, sides = 8, at = { 0, 2.4, 0 }, color = palette.wood, mottle = 0.05 },
  shapes.cone { radius = 1.55, height = 0.9, sides = 8, at = { 0, 3.95, 0 }, color = palette.slate },
}

rooftop.mast = shapes.group {
  shapes.block { size = { 0.7, 8, 0.7 }, taper = 0.12, color = palette.silver, baseless = true },
  shapes.box { size = { 1.6, 0.1, 0.1 }, at = { 0, 5, 0 }, copies = 2, step = { 0, 1, 0 }, color = palette.silver },
  shapes.box { size = 0.35, at = { 0, 8.1, 0 }, color = palette.red, glow = 1 },
}

rooftop.solar_panels = shapes.group {
  shapes.wedge { size = { 1.5, 0.7, 2 }, at = { -1.7, 0.35, 0 }, color = "#33559E", baseless = true },
  copies = 3, step = { 1.7, 0, 0 },
}

rooftop.STAIR_HEAD = { 3, 2.6, 3.4 }
rooftop.stair_head = shapes.group {
  shapes.block { size = rooftop.STAIR_HEAD, color = palette.concrete, baseless = true },
  shapes.block { size = { 3.3, 0.15, 3.7 }, at = { 0, 2.5, 0 }, color = palette.slate },
  shapes.panel { size = { 1.1, 2.1 }, at = { 0, 1.05, 1.72 }, color = palette.teal },
}

rooftop.helipad = shapes.group {
  shapes.disc { radius = 4.6, sides = 14, at = { 0, 0.05, 0 }, color = palette.yellow },
  shapes.disc { radius = 4.2, sides = 14, at = { 0, 0.08, 0 }, color = palette.slate },
  lettering { text = "H", height = 4, turn = { -90, 0, 0 }, at = { 0, 0.11, 0 }, color = palette.white },
}

rooftop.billboard = lists.memoised(function(text, color)
  local width = 1.25 * #text + 1.6
  return shapes.group {
    shapes.block { size = { 0.2, 1.5, 0.2 }, at = { width / 3, 0, 0 }, mirror = "x", color = palette.slate },
    shapes.block { size = { width, 3, 0.25 }, at = { 0, 1.4, 0 }, color = palette.white },
    shapes.group {
      copies = 2, spin = { 0, 180, 0 }, glow = 0.5,
      shapes.panel { size = { width - 0.4, 2.6 }, at = { 0, 2.9, 0.15 }, color = color },
      lettering { text = text, height = 1.5, at = { 0, 2.9, 0.19 }, color = palette.white },
    },
  }
end)

return rooftop
