-- The hero's vehicle forms: models of art.vehicles in his colours, with their weapons and engines added.
local effects = require "art.effects"
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local vehicles = require "art.vehicles"

local group, cylinder = shapes.group, shapes.cylinder
local COLORS = { color = livery.armour, trim = livery.accent }

local machines = { GUN = { 0.72, 1.02, 2.35 } }

local barrels = group {
  cylinder {
    radius = 0.035, height = 0.8, axis = "z", sides = 4, at = { 0, 0.07, 0 }, copies = 4, spin = { 0, 0, 90 },
  },
  cylinder { radius = 0.125, height = 0.08, axis = "z", sides = 6, at = { 0, 0, 0.26 }, color = livery.accent },
  color = palette.charcoal,
}

local armament = group {
  shapes.box {
    size = { 0.3, 0.28, 0.7 }, bevel = 0.06, at = { machines.GUN[1], 0.98, 1.25 }, mirror = "x", color = livery.frame,
  },
  shapes.box { size = { 1, 0.3, 0.8 }, bevel = 0.07, at = { 0, 1.66, -0.35 }, color = livery.frame },
  shapes.cone {
    radius = 0.1, height = 0.3, axis = "z", sides = 6, at = { -0.3, 1.66, 0.18 }, copies = 3, step = { 0.3, 0, 0 },
    color = livery.accent,
  },
  shapes.box { size = { 0.7, 0.08, 0.04 }, at = { 0, 1.66, -0.76 }, color = livery.light, glow = 1 },
}

local function gun(sign)
  return model.part {
    name = "Barrels", mesh = barrels, position = { sign * machines.GUN[1], machines.GUN[2], 1.9 }, shadow = false,
  }
end

--- Also has `barrels`, the two guns, which turn about z.
function machines.car()
  local car = vehicles.sports(COLORS)
  car.barrels = { gun(-1), gun(1) }
  table.insert(car.body, { model.part { name = "Armament", mesh = armament }, car.barrels })
  return car
end

local JET = { 1.5, 0.75, -1.2 }
local wings = group {
  mirror = "x",
  shapes.slab {
    outline = { { 0.9, 0.7 }, { 2.9, -0.9 }, { 3, -1.6 }, { 0.9, -1.2 } }, height = 0.1, at = { 0, 0.6, 0 },
    color = livery.armour,
  },
  shapes.profile {
    outline = { { -0.85, 0 }, { -1.65, 0.75 }, { -1.95, 0.75 }, { -1.65, 0 } }, width = 0.08, at = { 2.95, 0.55, 0 },
    color = livery.accent,
  },
  shapes.lathe {
    axis = "z", sides = 8, at = JET, color = livery.frame,
    profile = { { 0.26, -0.7 }, { 0.38, -0.35 }, { 0.38, 0.6 }, { 0.28, 0.8 } },
  },
  cylinder {
    radius = 0.4, height = 0.16, axis = "z", sides = 8, at = { JET[1], JET[2], -0.75 }, color = livery.accent,
  },
  cylinder {
    radius = 0.22, height = 0.05, axis = "z", sides = 8, at = { JET[1], JET[2], -1.91 }, color = palette.cyan, glow = 1,
  },
}
local hover_ring = shapes.torus {
  radius = 0.42, thickness = 0.1, sides = 10, rings = 3, color = palette.cyan, glow = 1,
}

--- The same car on wings, its wheels turned flat as lift fans.
function machines.flying_car()
  local car = machines.car()
  for _, wheel in ipairs(car.wheels) do
    wheel.object.position, wheel.object.rotation = { wheel.at[1] * 1.25, 0.25, wheel.at[3] }, { 0, 0, 90 }
    table.insert(car.body, model.part {
      name = "Fan", mesh = hover_ring, position = wheel.object.position, shadow = false,
    })
  end
  table.insert(car.body, model.part { name = "Wings", mesh = wings })
  for _, sign in ipairs { -1, 1 } do
    table.insert(car.body, effects.jet { position = { sign * JET[1], JET[2], -2 }, color = "#4FC8FF", scale = 1.2 })
  end
  return car
end

function machines.tank() return vehicles.tank(COLORS) end

function machines.helicopter() return vehicles.helicopter { color = COLORS.color, trim = COLORS.trim, armed = true } end

return machines
