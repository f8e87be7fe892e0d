-- The tank. Takes { color =, trim = }.
local fittings = require "art.vehicles.fittings"
local model = require "art.model"
local paint = require "art.paint"
local palette = require "art.palette"
local shapes = require "art.shapes"

local TRACK_X, TRACK_WIDTH, WHEEL_RADIUS = 1.2, 0.62, 0.36
local WHEEL_PLACES = { 1.3, 0.43, -0.43, -1.3 }
local BARREL_LENGTH = 2.5
local LINK_LENGTH = 0.4

local links = paint.picture { size = { 32, 32 }, tiled = true,
  paint.rectangle { at = { 16, 16 }, size = { 40, 40 }, color = palette.tyre },
  paint.rectangle { at = { 16, 16 }, size = { 40, 12 }, color = palette.slate },
}
local belt = render.Belt {
  width = TRACK_WIDTH + 0.04, pitch = LINK_LENGTH,
  outline = { { -2.12, 0.92 }, { 2.12, 0.92 }, { 2.23, 0.49 }, { 1.62, -0.01 }, { -1.62, -0.01 }, { -2.23, 0.49 } },
}

--- The running surface of one track; the offset of its material moves the links.
local function tread(side, material)
  return model.part {
    name = "Tread", mesh = belt, material = material, position = { side * TRACK_X, 0, 0 }, shadow = false,
  }
end

local function hull(color, trim)
  local track = { { -1.6, 0 }, { 1.6, 0 }, { 2.2, 0.5 }, { 2.1, 0.9 }, { -2.1, 0.9 }, { -2.2, 0.5 } }
  local deck = { { -2, 0.4 }, { 1.7, 0.4 }, { 2.25, 0.85 }, { 1.2, 1.35 }, { -1.8, 1.35 }, { -2.15, 1 } }
  local guard = { { -2.3, 0.74 }, { 2.35, 0.74 }, { 2, 1.1 }, { -2.1, 1.1 } }
  return shapes.group {
    color = color,
    shapes.profile { outline = deck, width = 2, bevel = 0.1 },
    shapes.group {
      at = { TRACK_X, 0, 0 }, mirror = "x",
      shapes.profile { outline = track, width = TRACK_WIDTH, color = palette.tyre },
      shapes.profile { outline = guard, width = TRACK_WIDTH + 0.2, bevel = 0.06, color = palette.darker(color, 0.15) },
      shapes.box { size = { 0.3, 0.16, 0.24 }, at = { 0, 1.16, 1.8 }, color = palette.lamp, glow = 1 },
      shapes.block { size = { 0.44, 0.24, 1 }, at = { 0.05, 1.1, -1.2 }, bevel = 0.04, color = trim },
    },
    shapes.box {
      size = { 1.3, 0.05, 0.1 }, at = { 0, 1.36, -1.65 }, copies = 3, step = { 0, 0, 0.17 }, color = palette.charcoal,
    },
    shapes.cylinder {
      radius = 0.22, height = 1.4, axis = "x", sides = 8, at = { 0, 1.1, -2.25 }, color = palette.slate,
    },
  }
end

local function turret(color, trim)
  return shapes.group {
    color = palette.lighter(color, 0.1),
    shapes.cylinder { radius = 0.8, height = 0.16, color = palette.charcoal },
    shapes.block { size = { 1.9, 0.72, 2.1 }, at = { 0, 0.06, -0.1 }, bevel = 0.2, taper = 0.8, lean = { 0, -0.1 } },
    shapes.cylinder { radius = 0.34, height = 0.16, bevel = 0.05, at = { -0.2, 0.83, -0.35 }, color = trim },
    shapes.box { size = { 0.26, 0.16, 0.2 }, at = { 0.35, 0.84, 0.2 }, color = palette.cyan, glow = 0.6 },
    shapes.rod {
      from = { 0.45, 0.7, -0.75 }, to = { 0.5, 1.8, -0.9 }, radius = 0.02, sides = 3, color = palette.black,
    },
    shapes.box { size = { 0.3, 0.36, 0.9 }, at = { 0.98, 0.42, -0.2 }, bevel = 0.05, mirror = "x", color = trim },
  }
end

local function barrel(color)
  local brake = BARREL_LENGTH - 0.4
  local profile = { { 0.26, 0 }, { 0.24, 0.5 }, { 0.14, 0.6 }, { 0.12, brake } }
  local muzzle = { { 0.19, brake }, { 0.19, BARREL_LENGTH }, { 0.11, BARREL_LENGTH }, { 0.1, brake + 0.1 } }
  return shapes.group {
    shapes.lathe { profile = profile, axis = "z", sides = 8, color = palette.darker(color, 0.2) },
    shapes.lathe { profile = muzzle, axis = "z", sides = 8, color = palette.charcoal },
  }
end

return function(options)
  local color, trim = options and options.color or "#6E9A4B", options and options.trim or palette.sand
  local muzzle = object { name = "Muzzle", position = { 0, 0, BARREL_LENGTH } }
  local gun = model.part { name = "Barrel", mesh = barrel(color), position = { 0, 0.42, 0.65 }, muzzle }
  local top = model.part { name = "Turret", mesh = turret(color, trim), position = { 0, 1.38, 0 }, gun }
  local running = render.Material { texture = links }
  local treads = { tread(-1, running), tread(1, running) }
  local body = model.part { name = "Body", mesh = hull(color, trim), top, treads[1], treads[2] }

  local wheels, root = {}, { name = "Model", body }
  for index, z in ipairs(WHEEL_PLACES) do
    for _, side in ipairs { -1, 1 } do
      local name, at = (side < 0 and "WheelLeft" or "WheelRight") .. index, {
        side * (TRACK_X + 0.24), WHEEL_RADIUS + 0.04, z,
      }
      local part = model.part {
        name = name, mesh = fittings.wheel(WHEEL_RADIUS, 0.24, color), position = at, shadow = false,
      }
      wheels[#wheels + 1] = { name = name, object = part, at = at, radius = WHEEL_RADIUS + 0.04, front = index == 1 }
      root[#root + 1] = part
    end
  end
  return {
    object = object(root), body = body, turret = top, barrel = gun, muzzle = muzzle, wheels = wheels,
    treads = treads, link_length = LINK_LENGTH,
    size = { 3.2, 2.3, 4.7 }, hull = { center = { 0, 1.2, 0 }, size = { 3.1, 1.7, 4.5 } },
  }
end
