-- What the fallen drop: money, mission coins and health.
local flashes = require "openworld.flashes"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local shapes = require "art.shapes"
local signs = require "openworld.signs"

local loot = { COIN_NAME = "MissionToken", MONEY_VALUE = 10, COIN_VALUE = 25 }

local SECONDS_TO_TAKE = 120
local HOVER = { 0, 0.75, 0 }

local banknotes = shapes.group {
  shapes.box { size = { 0.85, 0.45, 0.16 }, bevel = 0.02, color = palette.green },
  shapes.box { size = { 0.2, 0.47, 0.18 }, color = palette.cream },
  shapes.cylinder { radius = 0.1, height = 0.17, axis = "z", at = { 0.27, 0, 0 }, color = palette.mint, mirror = "x" },
  glow = 0.3,
}

local first_aid = shapes.group {
  shapes.box { size = { 0.7, 0.55, 0.24 }, bevel = 0.06, color = palette.white },
  shapes.box { size = { 0.4, 0.13, 0.26 }, color = palette.green },
  shapes.box { size = { 0.13, 0.4, 0.26 }, color = palette.green },
  shapes.box { size = { 0.26, 0.08, 0.08 }, at = { 0, 0.31, 0 }, color = palette.slate },
  glow = 0.3,
}

local function pickup(name, tag, mesh, color, leaves)
  return template {
    name = name, tag = tag, layer = "IgnoreRay",
    physics.SphereCollider { radius = 1.1, center = HOVER, isTrigger = true },
    kits.Lifetime { seconds = SECONDS_TO_TAKE, leaves = leaves },
    kits.MapMarker { icon = signs.map_dot(color), staysOnRim = tag == "coin" },
    model.part {
      name = "Prize", mesh = mesh, position = HOVER,
      kits.Tween { property = "Rotation", to = { 0, 360, 0 }, duration = 2, style = "Loop" },
    },
  }
end

loot.money = pickup("Banknotes", "dollor", banknotes, "reward", flashes.sparkle)
loot.coin = pickup(loot.COIN_NAME, "coin", props.mesh.coin, "coin", flashes.sparkle)
loot.health = pickup("FirstAid", "Health", first_aid, "text", flashes.healing)

return loot
