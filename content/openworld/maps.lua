-- The flat copy of the town that lies under its streets, and the two cameras that look down on it.
local measures = require "art.city.measures"
local model = require "art.model"
local palette = require "art.palette"
local places = require "openworld.places"
local shapes = require "art.shapes"
local signs = require "openworld.signs"
local town = require "openworld.town"

local maps = { MINI_RANGE = 70, ZOOM_STEP = 100, PLANE_HEIGHT = -6 }

local PLANE_HEIGHT = maps.PLANE_HEIGHT
local BIG_VIEW = { 0, PLANE_HEIGHT + 10, 0 }
local LOOKING_DOWN = { 90, 180, 0 } -- with the negative size, north is up
local EXTENT = 6000
local COUNTRY, STREET, BUILDING = "#2C5A45", "#C3CCE0", "#5A6FA8"
local BLOCK_COLORS = { water = palette.water, park = "#3E9A5A", plaza = "#C9A66B", houses = "#3B7355" }

maps.mini_picture = render.RenderTexture { size = { 192, 192 } }

local function tile(size, x, z, layer, color)
  return shapes.tile { size = size, at = { x, layer * 0.2, z }, color = color }
end

local function chart()
  local shore = -town.size[2] / 2
  local tiles = {
    tile({ EXTENT, EXTENT / 2 }, 0, shore - EXTENT / 4, 0, palette.water),
    tile({ EXTENT, 24 }, 0, shore - 12, 1, palette.sand),
    tile(town.size, 0, 0, 1, STREET),
  }
  for _, block in ipairs(town.blocks) do
    local color = BLOCK_COLORS[block.kind] or palette.navy
    table.insert(tiles, tile({ measures.BLOCK, measures.BLOCK }, block.center[1], block.center[3], 2, color))
  end
  for _, building in ipairs(town.buildings) do
    local size = { building.size[1] - 1.5, building.size[3] - 1.5 }
    table.insert(tiles, tile(size, building.center[1], building.center[3], 3, BUILDING))
  end
  return shapes.group(tiles)
end

local function arrow(scale, lift, color)
  local outline = { { 0, 1 }, { 0.8, -0.9 }, { 0, -0.45 }, { -0.8, -0.9 } }
  return shapes.extrusion { outline = outline, depth = 0.01, scale = scale, at = { 0, 0, -lift }, color = color }
end

maps.player_icon = template {
  name = "PlayerIcon", layer = "Minimap",
  render.MeshRenderer {
    mesh = shapes.group { arrow(10, 0, palette.black), arrow(7, 0.2, palette.orange) },
    material = signs.flat, castShadows = false,
  },
}

local function camera(name, fields)
  fields.orthographic, fields.farClip, fields.backdrop, fields.background = true, 20, "Color", COUNTRY
  return object { name = name, position = BIG_VIEW, rotation = LOOKING_DOWN, render.Camera(fields) }
end

local function landmark(name, position, icon, color)
  return object { name = name, position = position, signs.map_pin(icon, color) }
end

--- The way along the streets to the story's next beacon, drawn over the map's streets and buildings.
local function route()
  local junctions = {}
  for index, junction in ipairs(town.junctions) do junctions[index] = junction.position end
  return object {
    name = "Route", layer = "Minimap",
    render.Line { startWidth = 5, endWidth = 5, startColor = palette.yellow, endColor = palette.yellow },
    RoadRoute {
      From = ref "Hero", Junctions = junctions, Pitch = measures.PITCH, Height = PLANE_HEIGHT + 0.8, Way = ref "Route",
    },
  }
end

function maps.objects()
  local big_view = camera("BigMapCamera", { orthographicSize = -220, depth = 10, mask = { "Minimap", "BigMap" } })
  big_view.shown = false
  local mini_view = camera("MiniMapCamera", {
    orthographicSize = -maps.MINI_RANGE, depth = -1, mask = { "Minimap" }, target = maps.mini_picture,
  })
  -- Kept over the hero while the big map is open too, so that the minimap is ready when it closes.
  table.insert(mini_view, TPC_Minimap { TP_PRS = ref "Hero", TP_Mini_Cam = ref "MiniMapCamera", Y = BIG_VIEW[2] })
  return {
    model.part {
      name = "MapPlane", layer = "Minimap", position = { 0, PLANE_HEIGHT, 0 },
      mesh = chart(), material = signs.flat, shadow = false,
      physics.BoxCollider { size = { EXTENT, 0.1, EXTENT }, isTrigger = true },
      MoveMap { enabled = false, bigMapView = big_view, currentStartPosition = BIG_VIEW },
    },
    mini_view, big_view, route(),
    landmark("Hospital", places.hospital_door, "hospital", "danger"),
  }
end

return maps
