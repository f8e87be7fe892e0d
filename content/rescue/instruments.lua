-- The rescuer's four instruments, in the order of their numbers: cutter, first-aid case, extinguisher, warning cones.
-- Each is modelled round its grip and points along +z.
local effects = require "art.effects"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local instruments = {}

local cutter = shapes.group {
  shapes.group {
    mirror = "x",
    shapes.rod { from = { 0.09, 0, -0.15 }, to = { 0.02, 0, 0.4 }, radius = 0.022, sides = 5, color = palette.orange },
    shapes.beam { from = { 0.02, 0, 0.38 }, to = { 0.05, 0, 0.6 }, thickness = 0.05, color = palette.silver },
  },
  shapes.cylinder { radius = 0.06, height = 0.08, sides = 6, at = { 0, 0, 0.4 }, color = palette.charcoal },
}

local case = shapes.group {
  at = { 0, 0, 0.2 },
  shapes.box { size = { 0.14, 0.42, 0.3 }, bevel = 0.03, color = palette.white },
  shapes.box { size = { 0.15, 0.2, 0.06 }, copies = 2, spin = { 90, 0, 0 }, color = palette.green },
}

local extinguisher = shapes.group {
  shapes.capsule { radius = 0.1, height = 0.52, sides = 8, at = { 0, -0.28, 0.05 }, color = palette.red },
  shapes.cylinder { radius = 0.104, height = 0.14, sides = 8, at = { 0, -0.28, 0.05 }, color = palette.white },
  shapes.box { size = { 0.05, 0.08, 0.18 }, at = { 0, 0.01, 0.03 }, color = palette.silver },
  shapes.rod { from = { 0, 0.02, 0.1 }, to = { 0, 0.02, 0.36 }, radius = 0.02, top = 0.06, color = palette.black },
}

local cones = shapes.group {
  shapes.group { props.mesh.cone, copies = 3, step = { 0, -0.12, 0 } },
  scale = 0.6, turn = { -90, 0, 0 }, at = { 0, 0, 0.38 },
}

-- `stored` is where it lies in the ambulance.
local KINDS = {
  { name = "Cutter", mesh = cutter, stored = { position = { 0.8, 1.42, -1.9 }, rotation = { 0, 180, 0 } } },
  { name = "Case", mesh = case, stored = { position = { 0.8, 1.66, -1.2 }, rotation = { 90, 0, 0 } } },
  { name = "Extinguisher", mesh = extinguisher, stored = { position = { -0.7, 1.5, -2.3 } }, sprays = true },
  { name = "Cones", mesh = cones, stored = { position = { 0.72, 1.45, -2.35 }, rotation = { 90, 0, 0 } } },
}

--- In the hand, hidden. The first child of each is its working effect.
function instruments.held()
  local list = {}
  for index, kind in ipairs(KINDS) do
    local effect = kind.sprays and effects.spray or effects.sparks
    list[index] = model.part {
      name = kind.name, mesh = kind.mesh, shown = false,
      physics.BoxCollider { size = { 0.2, 0.5, 0.2 }, center = { 0, -0.27, 0.05 }, enabled = false },
      effect {
        position = { 0, 0, 0.4 }, shown = false,
        kind.sprays and audio.Source { clip = sounds.spray, loop = true } or false,
      },
    }
  end
  return list
end

--- In the back of an ambulance.
function instruments.stored()
  local list = {}
  for index, kind in ipairs(KINDS) do
    list[index] = model.part {
      name = kind.name, mesh = kind.mesh, within = 20, position = kind.stored.position, rotation = kind.stored.rotation,
    }
  end
  return list
end

return instruments
