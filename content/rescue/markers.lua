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

local BEACON_HEIGHT, SIGN_HEIGHT = 40, 7

local turning = clip.cycle {
  name = "Turn", length = 3,
  pose = function(phase)
    return { ["Sign:rotation"] = { 0, phase * 360, 0 }, ["Sign:offset"] = { 0, 0.4 * clip.wave(phase * 2), 0 } }
  end,
}

--- A badge of `icon_shape` on a disc of `color`, seen from both sides.
local function badge(color, icon_shape)
  local face = shapes.group {
    shapes.cylinder { radius = 1.3, height = 0.2, axis = "z", sides = 20, color = color, glow = 0.6 },
    shapes.group { icon_shape, at = { 0, 0, 0.11 } },
    shapes.group { icon_shape, at = { 0, 0, -0.11 }, turn = { 0, 180, 0 } },
  }
  return face
end

local cross = shapes.group {
  color = palette.white, glow = 1,
  shapes.panel { size = { 1.5, 0.45 } }, shapes.panel { size = { 0.45, 1.5 } },
}
local flag = shapes.group {
  color = palette.white, glow = 1,
  shapes.panel { size = { 0.14, 1.5 }, at = { -0.35, 0, 0 } },
  shapes.face { { -0.28, 0.75, 0 }, { 0.55, 0.45, 0 }, { -0.28, 0.1, 0 } },
}

--- A pillar of light that can be seen over the roofs, with a turning badge above the place.
function markers.beacon(color, icon_shape)
  local pillar = shapes.cylinder {
    radius = 0.8, height = BEACON_HEIGHT, sides = 10, at = { 0, BEACON_HEIGHT / 2, 0 }, color = palette.faded(color, 0.4),
  }
  return object {
    name = "Beacon", anim.ClipPlayer { clips = { turning } },
    model.part { name = "Pillar", mesh = pillar, material = LIGHT, shadow = false },
    object { name = "Sign", position = { 0, SIGN_HEIGHT, 0 },
      model.part { name = "Badge", mesh = badge(color, icon_shape), shadow = false },
    },
  }
end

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
  kits.MapMarker { icon = markers.icons.casualty }, markers.beacon(palette.red, cross),
}
markers.drop = zone {
  tag = "DropCollider", width = 6, height = REACH_UP, glow = markers.glow(3.6, 5, palette.green),
  kits.MapMarker { icon = markers.icons.goal }, markers.beacon(palette.green, flag),
}
markers.work_point = zone {
  tag = "WorkingCollider", width = 0.7, height = 3, glow = markers.glow(0.7, 1.6, palette.cyan), WorkingCheck {},
}
markers.equipment_point = zone {
  tag = "VlcCollider", width = 1.4, height = 3, glow = markers.glow(0.8, 1.2, palette.orange),
}

return markers
