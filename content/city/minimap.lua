-- The minimap: a flat plan under the city, which only its own camera sees.
local measures = require "art.city.measures"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local town = require "city.town"

local minimap = { picture = render.RenderTexture { size = { 160, 160 } } }

local PLAN_HEIGHT, RANGE = -30, 75
local BLOCK_COLORS = { park = "#3F9A5C", plaza = "#B99A62", car_park = "#56688F" }
local UNLIT = render.Material { unlit = true }

local function flat(spec)
  spec.layer, spec.material, spec.shadow = "Minimap", UNLIT, false
  return model.part(spec)
end

local function plan()
  local tiles = { shapes.tile { size = town.size, at = { 0, -1, 0 }, color = "#A9B8DC" } }
  for _, block in ipairs(town.blocks) do
    table.insert(tiles, shapes.tile {
      size = { measures.BLOCK, measures.BLOCK }, at = block.center, color = BLOCK_COLORS[block.kind] or "#33477C",
    })
  end
  return flat { name = "Plan", mesh = shapes.group(tiles), position = { 0, PLAN_HEIGHT, 0 } }
end

local function outlined(shape, color)
  return shapes.group {
    shapes.group { shape, color = color },
    shapes.group { shape, scale = 1.4, at = { 0, -0.3, 0 }, color = palette.black },
  }
end

--- A dot on the map under its parent.
function minimap.dot(color)
  return flat {
    name = "MapDot", mesh = outlined(shapes.disc { radius = 3.5, sides = 4 }, color), position = { 0, -24, 0 },
  }
end

function minimap.objects()
  local arrow = shapes.slab { outline = { { 0, 8 }, { 6, -6 }, { 0, -2.5 }, { -6, -6 } }, height = 0.1 }
  local player = flat { name = "PlayerIcon", mesh = outlined(arrow, palette.yellow) }
  local enemy = template {
    name = "EnemyIcon", flat { mesh = outlined(shapes.disc { radius = 4, sides = 8 }, palette.red) },
  }
  local camera = object {
    name = "MapCamera", rotation = { 90, 0, 0 },
    render.Camera {
      target = minimap.picture, orthographic = true, orthographicSize = RANGE, mask = { "Minimap" }, backdrop = "Color",
      background = "#1B2A4E", depth = -1,
    },
  }
  return object {
    name = "Map",
    MiniMapSystem {
      MiniMapCamera = camera, MiniMapCameraHeight = 50, PlayerIcon = player, EnemyIcon = enemy,
      PlayerObjects = {
        ref "Spidy", ref "CarRun", ref "CarFly", ref "Tank", ref "Dino", ref "Helicoper", ref "Makkdi",
      },
    },
    camera, plan(), player,
  }
end

return minimap
