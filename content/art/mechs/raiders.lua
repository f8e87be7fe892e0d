-- The looks of the enemies: the robot, the gunship and the raider's car.
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local robot = require "art.people.robot"
local shapes = require "art.shapes"
local vehicles = require "art.vehicles"

local COLORS = livery.enemy

local raiders = {}

local look = robot {
  armour = COLORS.armour, accent = COLORS.accent, frame = COLORS.frame, light = COLORS.light, crest = "horns",
}
look.size = 1.45
look.hand = shapes.group {
  shapes.cylinder { radius = 0.085, height = 0.24, sides = 6, at = { 0, -0.08, 0 }, color = palette.steel },
  shapes.cylinder { radius = 0.05, height = 0.16, sides = 6, at = { 0, -0.26, 0 }, color = COLORS.light, glow = 1 },
}

local boss_look = robot {
  armour = palette.charcoal, accent = COLORS.armour, frame = COLORS.frame, light = "#FF5A3C", crest = "wings",
}
boss_look.size = 2.3
boss_look.hand = look.hand

--- A robot with cannons for hands. Takes what people.figure takes.
function raiders.robot(spec) return people.figure(look, spec) end

--- The robots' leader: taller, darker and crested. Takes what people.figure takes.
function raiders.boss(spec) return people.figure(boss_look, spec) end

function raiders.gunship() return vehicles.helicopter { color = COLORS.armour, trim = COLORS.accent, armed = true } end

function raiders.car() return vehicles.muscle { color = COLORS.accent, trim = COLORS.armour } end

local turret = shapes.group {
  shapes.box { size = { 0.7, 0.4, 0.7 }, bevel = 0.1, color = COLORS.armour },
  shapes.cylinder {
    radius = 0.07, height = 0.9, axis = "z", sides = 6, at = { 0.18, 0, 0.7 }, mirror = "x", color = palette.steel,
  },
  shapes.box { size = { 0.4, 0.08, 0.05 }, at = { 0, 0.12, 0.35 }, color = COLORS.light, glow = 1 },
}

--- The gun on a car's roof. Takes what an object takes.
function raiders.turret(spec)
  spec.mesh = turret
  return model.part(spec)
end

return raiders
