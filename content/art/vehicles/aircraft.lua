-- A twin-engined transport aircraft with a high wing. Takes { color =, trim = }.
local fittings = require "art.vehicles.fittings"
local fuselage = require "art.vehicles.fuselage"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local WING_Y, ENGINE_X, SPAN = 3.7, 3.8, 19

local function airframe(color, trim)
  local wing = { { 0, 2.2 }, { SPAN / 2 - 1, 1.4 }, { SPAN / 2 - 1, -0.3 }, { 0, -0.9 } }
  local tip = { { SPAN / 2 - 1, 1.4 }, { SPAN / 2, 1 }, { SPAN / 2, -0.1 }, { SPAN / 2 - 1, -0.3 } }
  local tailplane = { { 0, -6.2 }, { 3.4, -7.3 }, { 3.4, -8.2 }, { 0, -8 } }
  local fin = { { -4.8, 3.5 }, { -7.2, 6.8 }, { -8.4, 6.8 }, { -8, 3.4 } }
  local windows = shapes.panel {
    size = { 0.45, 0.5 }, at = { -2.7, 0, 0 }, copies = 7, step = { 0.9, 0, 0 }, color = palette.window,
  }
  return shapes.group {
    color = color,
    fuselage { { -8.2, 0.25, 3.1, 3.6 }, { -3.5, 1.6, 0.6, 3.8 }, { 4.8, 1.6, 0.6, 3.8 } },
    fuselage { { 4.8, 1.55, 0.9, 3.75 }, { 5.5, 1.42, 1, 3.55 }, { 6.5, 0.9, 1.2, 2.6 }, color = palette.window },
    fuselage { { 4.8, 1.6, 0.6, 2.9 }, { 6.4, 1.3, 0.75, 2.7 }, { 7.2, 0.75, 1.1, 2.3 } },
    fuselage { { 7.2, 0.75, 1.1, 2.3 }, { 7.7, 0.2, 1.5, 1.85 }, color = trim },
    shapes.profile { outline = fin, width = 0.3, bevel = 0.1, color = trim },
    fittings.on_flanks(windows, 1.61, 2.3, 0.8),
    shapes.group {
      mirror = "x",
      shapes.slab { outline = wing, height = 0.32, at = { 0, WING_Y, 0 } },
      shapes.slab { outline = tip, height = 0.32, at = { 0, WING_Y, 0 }, color = trim },
      shapes.slab { outline = tailplane, height = 0.2, at = { 0, 3.5, 0 }, color = trim },
      shapes.capsule {
        radius = 0.4, top = 0.65, height = 3.8, axis = "z", at = { ENGINE_X, WING_Y - 0.4, 1.3 }, color = trim,
      },
      shapes.capsule { radius = 0.55, height = 3.6, axis = "z", sides = 8, at = { 1.25, 1, 0 }, color = trim },
      shapes.group { fittings.wheel(0.5, 0.4, palette.silver), at = { 1.3, 0.5, 0 } },
    },
    shapes.group { fittings.wheel(0.5, 0.4, palette.silver), at = { 0, 0.5, 5.2 } },
  }
end

local propeller = shapes.group {
  shapes.cone { radius = 0.28, height = 0.6, axis = "z", sides = 8, at = { 0, 0, 0.15 }, color = palette.silver },
  shapes.box { size = { 0.26, 3.2, 0.05 }, copies = 2, spin = { 0, 0, 90 }, color = palette.charcoal },
}

return function(options)
  options = options or {}
  local propellers = {
    model.part { name = "PropellerLeft", mesh = propeller, position = { -ENGINE_X, WING_Y - 0.4, 3.25 } },
    model.part { name = "PropellerRight", mesh = propeller, position = { ENGINE_X, WING_Y - 0.4, 3.25 } },
  }
  local mesh = airframe(options.color or palette.white, options.trim or palette.orange)
  local body = model.part { name = "Body", mesh = mesh, propellers }
  return {
    object = object { name = "Model", body }, body = body, propellers = propellers,
    size = { SPAN, 6.8, 16 }, hull = { center = { 0, 2.2, 0 }, size = { 3.2, 3.2, 15 } },
    seat = { 0, 1.6, -2 }, roof = { 0, WING_Y + 0.16, 0.6 },
  }
end
