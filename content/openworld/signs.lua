-- What points the player to things: icons on the maps and beacons in the street.
local kit = require "ui.kit"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local signs = {}

local DISC = 999
local MAP_PIN_DEPTH = 2 -- below the street, where the map cameras look

local glow = render.Material { blend = "Transparent", unlit = true, doubleSided = true }
signs.flat = render.Material { unlit = true }

local function map_icon(size, color, emblem)
  local disc = kit.image {
    name = "Disc", color = color, radius = DISC, image = { border = 2, borderColor = palette.black }, emblem,
  }
  return template { name = "MapIcon", ui.Rect { size = { size, size } }, disc }
end

signs.map_dot = lists.memoised(function(color) return map_icon(13, color, false) end)

signs.map_badge = lists.memoised(function(icon, color)
  return map_icon(28, color, kit.icon { icon = icon, size = 20 })
end)

--- Marks its parent, which stands in the street, on the big map.
function signs.map_pin(icon, color)
  return object {
    name = "MapPin", layer = "Minimap", position = { 0, -MAP_PIN_DEPTH, 0 },
    kit.world_canvas {
      name = "Pin", layer = "BigMap", size = 100, scale = 0.24, rotation = { 90, 0, 0 }, faces_camera = false,
      kit.image { color = color, radius = DISC, image = { border = 7, borderColor = palette.white } },
      kit.icon { icon = icon, size = 62 },
    },
  }
end

--- A ring on the ground under an arrow and a shaft of light that shows above the roofs.
function signs.beacon(radius, color)
  local wall = { { radius, 0.05 }, { radius, 0.9 } }
  local shaft = { { 0.45, 4.4 }, { 0.9, 70 } }
  return {
    model.part {
      name = "Light", material = glow, shadow = false,
      mesh = shapes.group {
        color = palette.faded(color, 0.35),
        shapes.lathe { profile = wall, sides = 24 }, shapes.lathe { profile = shaft, sides = 6 },
      },
    },
    model.part {
      name = "Ring", shadow = false, position = { 0, 0.16, 0 },
      mesh = shapes.torus { radius = radius, thickness = 0.1, sides = 24, rings = 4, color = color, glow = 1 },
    },
    model.part {
      name = "Arrow", shadow = false,
      mesh = shapes.cone { radius = 0.6, height = 1, sides = 4, turn = { 180, 0, 0 }, color = color, glow = 0.6 },
      kits.Tween { from = { 0, 3.1, 0 }, to = { 0, 3.7, 0 }, duration = 0.6, ease = "InOutSine", style = "PingPong" },
    },
  }
end

return signs
