-- The helicopter. Takes { color =, trim =, armed = }.
local fittings = require "art.vehicles.fittings"
local fuselage = require "art.vehicles.fuselage"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local BULKHEAD = { 0.4, 1.05, 0.45, 2.55 }
local SEAT = { -0.33, 1.3, 0.85 }
local ROTOR_RADIUS = 4.2
local POD = { 1.55, 0.98, 0 }

local function airframe(color, trim)
  local fin = { { -4.3, 1.8 }, { -4.95, 3.05 }, { -5.35, 3.05 }, { -5.05, 1.8 }, { -5.2, 1.25 }, { -4.9, 1.25 } }
  return shapes.group {
    color = color,
    fuselage { BULKHEAD, { -0.7, 1.05, 0.45, 2.55 } },
    fuselage { { -0.7, 1.05, 0.45, 2.55 }, { -1.05, 0.98, 0.58, 2.52 }, color = trim },
    fuselage { { -1.05, 0.98, 0.58, 2.52 }, { -2, 0.4, 1.45, 2.3 }, { -5, 0.14, 1.8, 2.12 } },
    fuselage {
      { 0.4, 1.03, 0.45, 1.3 }, { 1.6, 0.92, 0.5, 1.35 }, { 2.3, 0.55, 0.65, 1.35 }, { 2.55, 0.2, 0.85, 1.2 },
    },
    shapes.box { size = { 0.95, 0.5, 1.9 }, at = { 0, 2.6, -0.5 }, bevel = 0.16, taper = 0.8, color = trim },
    shapes.cylinder { radius = 0.1, height = 0.45, sides = 6, at = { 0, 2.95, -0.1 }, color = palette.slate },
    shapes.profile { outline = fin, width = 0.12, color = trim },
    shapes.box { size = { 1.7, 0.07, 0.45 }, at = { 0, 1.98, -3.9 }, color = trim },
    shapes.box { size = { 0.2, 0.14, 0.1 }, at = { 0, 1.02, 2.55 }, color = palette.lamp, glow = 1 },
    shapes.group {
      mirror = "x", color = palette.slate,
      shapes.box { size = { 0.24, 0.56, 0.75 }, at = { 0.95, 1.6, -0.15 }, bevel = 0.06, color = palette.glass },
      fittings.seat(SEAT),
      shapes.rod { from = { 1, 0.07, -1.3 }, to = { 1, 0.07, 1.6 }, radius = 0.07 },
      shapes.rod { from = { 1, 0.07, 1.58 }, to = { 1, 0.3, 2 }, radius = 0.07 },
      shapes.rod {
        from = { 1, 0.07, -0.7 }, to = { 0.55, 0.75, -0.7 }, radius = 0.05, copies = 2, step = { 0, 0, 1.7 },
      },
    },
  }
end

local canopy = fuselage {
  { 0.4, 1.03, 0.5, 2.52 }, { 1.3, 0.92, 0.6, 2.38 }, { 1.95, 0.66, 0.75, 1.9 }, { 2.28, 0.35, 0.95, 1.4 },
  color = palette.faded("#5FA8D8", 0.65),
}

local weapons = shapes.group {
  mirror = "x", color = palette.charcoal,
  shapes.box { size = { 0.9, 0.08, 0.55 }, at = { 1.3, POD[2] + 0.24, 0 } },
  shapes.cylinder { radius = 0.22, height = 1.1, axis = "z", sides = 8, at = POD },
  shapes.cone { radius = 0.17, height = 0.3, axis = "z", sides = 8, at = { POD[1], POD[2], 0.7 }, color = palette.red },
}

local function blades(radius, width, count)
  return shapes.group {
    color = palette.charcoal,
    shapes.cylinder { radius = width * 0.8, height = width / 2, sides = 6, color = palette.silver },
    shapes.group {
      copies = count, spin = { 0, 360 / count, 0 },
      shapes.box { size = { width, 0.04, radius * 0.88 }, at = { 0, 0, radius * 0.44 } },
      shapes.box { size = { width, 0.04, radius * 0.12 }, at = { 0, 0, radius * 0.94 }, color = palette.yellow },
    },
  }
end

return function(options)
  options = options or {}
  local mesh = shapes.group {
    airframe(options.color or palette.blue, options.trim or palette.white), options.armed and weapons or false,
  }
  local rotor = model.part { name = "Rotor", mesh = blades(ROTOR_RADIUS, 0.3, 4), position = { 0, 3.18, -0.1 } }
  local tail_rotor = model.part {
    name = "TailRotor", mesh = shapes.group { blades(0.75, 0.16, 3), turn = { 0, 0, 90 } },
    position = { 0.2, 2.1, -4.9 },
  }
  local body = model.part { name = "Body", mesh = mesh, model.glazing(canopy), rotor, tail_rotor }
  return {
    object = object { name = "Model", body }, body = body, rotor = rotor, tail_rotor = tail_rotor, seat = SEAT,
    size = { 2.2, 3.3, 7.9 }, hull = { center = { 0, 1.35, 0.2 }, size = { 2.1, 2.7, 4.6 } },
    driver = fittings.driver(SEAT), guns = { { -POD[1], POD[2], 0.9 }, { POD[1], POD[2], 0.9 } },
  }
end
