-- What is on the screen during play: level, coins, clock, pause and skip, and the minimap.
local kit = require "ui.kit"
local level_end = require "shell.level_end"
local map = require "rescue.worlds.map"

local hud = {}

local MARGIN = 24
local MAP_SIZE, MAP_RANGE = 184, 70
local COMPASS_SIZE, COMPASS_SPAN = { 420, 44 }, 150 -- The strip, and the degrees of bearing that it shows.
local COMPASS_TOP = -96 -- Below the banner advert, level with the top of the map.

--- Gives the canvas "Hud" and its parts by name.
function hud.build()
  local parts = {
    clock = kit.chip {
      name = "Clock", shown = false, icon = "timer", size = { 168, 60 }, font = 34,
      at = "top_right", offset = { -112, -MARGIN - 6 }, TimerScript { timerText = ref "Clock/Value" },
    },
    pause = kit.pause_button { shown = false, on_click = call(ref "Controller", "GamePause") },
    skip = kit.reward_button {
      name = "Skip", text = "SKIP", shown = false, size = { 190, 68 }, key = "Escape", enter = "pop",
      at = "top_right", offset = { -MARGIN, -MARGIN }, on_click = call(ref "GameManager", "skip"),
    },
  }
  parts.canvas = kit.canvas {
    name = "Hud", order = 30,
    kit.chip { name = "Level", icon = "flag", text = "", font = 26, at = "top_left", offset = { MARGIN, -MARGIN } },
    level_end.coin_chip { at = "top_left", offset = { MARGIN + 222, -MARGIN }, size = { 170, 56 } },
    parts.clock, parts.pause, parts.skip,
  }
  return parts
end

--- A strip at the top on which the places of the level stand at their bearing, ahead in the middle.
local function compass()
  return kit.panel {
    name = "Compass", color = "glass", blocks = false, size = COMPASS_SIZE, at = "top", offset = { 0, COMPASS_TOP },
    kits.Compass { span = COMPASS_SPAN, margin = COMPASS_SIZE[2] / 2 },
    kit.image { name = "Ahead", color = "text", size = { 3, COMPASS_SIZE[2] } },
  }
end

--- The hidden canvas "Minimap" with the compass, and the camera that draws the map.
function hud.minimap()
  local picture = render.RenderTexture { size = { MAP_SIZE, MAP_SIZE } }
  local camera = object {
    name = "MapCamera", shown = false,
    render.Camera {
      target = picture, mask = { "Minimap" }, orthographic = true, orthographicSize = MAP_RANGE, depth = -5,
      backdrop = "Color", background = map.LAND,
    },
  }
  local arrow = kit.icon { name = "You", icon = "navigation", size = 28, outline = 2 }
  return kit.canvas {
    name = "Minimap", order = 2, shown = false, OnOffObjects { objects = { camera } },
    kit.image {
      name = "Map", picture = picture, size = MAP_SIZE, radius = MAP_SIZE / 2,
      at = "top_left", offset = { MARGIN, -96 },
      kits.Minimap { range = MAP_RANGE, camera = camera, arrow = arrow },
      kit.ring { width = 4, size = MAP_SIZE + 4, color = "text" }, arrow,
    },
    compass(),
  }, camera
end

--- Covers the second in which the level is set up.
function hud.curtain()
  return kit.canvas {
    name = "Curtain", order = 40, OffThis { time = 1.1 },
    kit.backdrop {}, kit.spinner { size = 96, offset = { 0, 50 } },
    kit.title { text = "GET READY", size = { 500, 60 }, offset = { 0, -50 } },
  }
end

return hud
