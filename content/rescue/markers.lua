-- The glowing places that the player is sent to, and their icons on the minimap.
local clip = require "art.animation.clip"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local markers = {}

local LIGHT = render.Material { blend = "Transparent", unlit = true, doubleSided = true }
local REACH_UP = 200 -- The zones of the ambulance also catch it in the air.

local breathing = clip.cycle {
  name = "Breathe", length = 1.2,
  pose = function(phase) return { ["Ring:scale"] = 1 + 0.06 * clip.wave(phase) } end,
}

--- A ring on the ground under a low wall of light.
function markers.glow(radius, height, color)
  local ring = shapes.torus {
    radius = radius, thickness = 0.06 + radius * 0.04, sides = 20, rings = 3, at = { 0, 0.08, 0 }, color = color,
    glow = 1,
  }
  local function band(from, to, opacity)
    local wall = shapes.panel {
      size = { radius * 0.39, (to - from) * height }, at = { 0, (from + to) / 2 * height, radius * 0.98 },
    }
    return shapes.group { wall, copies = 16, spin = { 0, 22.5, 0 }, color = palette.faded(color, opacity) }
  end
  local wall = shapes.group { band(0, 0.3, 0.45), band(0.3, 0.62, 0.26), band(0.62, 1, 0.1) }
  return object {
    name = "Glow", anim.ClipPlayer { clips = { breathing } },
    model.part {
      name = "Ring", mesh = ring, shadow = false,
      model.part { name = "Wall", mesh = wall, material = LIGHT, shadow = false },
    },
  }
end

local function map_icon(icon, color)
  local badge = kit.image {
    name = "MapIcon", size = 34, radius = 17, color = color, kit.icon { icon = icon, size = 24 },
  }
  return template { table.unpack(badge) }
end

markers.icons = {
  ambulance = map_icon("ambulance", "select"),
  casualty = map_icon("heart-pulse", "danger"),
  hospital = map_icon("hospital", "reward"),
  goal = map_icon("flag", "main"),
}

--- A trigger's template. Its first child is its glow.
local function zone(spec)
  return template {
    name = spec.tag, tag = spec.tag, layer = "Trigger",
    physics.BoxCollider {
      size = { spec.width, spec.height, spec.width }, center = { 0, spec.height / 2, 0 }, isTrigger = true,
    },
    spec.glow, table.unpack(spec),
  }
end

markers.pick_up = zone {
  tag = "PickCollider", width = 9, height = REACH_UP, glow = markers.glow(4.5, 5, palette.red),
  kits.MapMarker { icon = markers.icons.casualty },
}
markers.drop = zone {
  tag = "DropCollider", width = 6, height = REACH_UP, glow = markers.glow(3.6, 5, palette.green),
  kits.MapMarker { icon = markers.icons.goal },
}
markers.work_point = zone {
  tag = "WorkingCollider", width = 0.7, height = 3, glow = markers.glow(0.7, 1.6, palette.cyan), WorkingCheck {},
}
markers.equipment_point = zone {
  tag = "VlcCollider", width = 1.4, height = 3, glow = markers.glow(0.8, 1.2, palette.orange),
}

return markers
