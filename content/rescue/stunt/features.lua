-- What stands on a stunt track: checkpoints, stunt rings, blocks, crates and the finish.

local effects = require "art.effects"
local lettering = require "art.lettering"
local palette = require "art.palette"
local props = require "art.props"
local route = require "rescue.stunt.route"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local features = {}

local ARCH_HEIGHT = 7.5
local PODIUM_RADIUS, PODIUM_AHEAD = 15, 12

local function at(node, fields)
  fields.position, fields.rotation = fields.position or route.point(node, 0), { 0, node.yaw, 0 }
  return object(fields)
end

local function gate(node)
  return physics.BoxCollider { size = { node.width + 8, 14, 2 }, center = { 0, 6, 0 }, isTrigger = true }
end

--- A gantry over the road, with its words on both sides.
function features.arch(width, words, color)
  local function sign(z, yaw)
    return lettering {
      text = words, height = 1.1, at = { 0, ARCH_HEIGHT, z }, turn = { 0, yaw, 0 }, color = palette.white,
    }
  end
  return render.MeshRenderer { mesh = shapes.group {
    shapes.box {
      size = { 0.9, ARCH_HEIGHT + 1, 0.9 }, at = { width / 2 + 0.9, ARCH_HEIGHT / 2 - 0.5, 0 }, bevel = 0.12,
      mirror = "x", color = palette.white,
    },
    shapes.box { size = { width + 3.4, 2.1, 1.1 }, at = { 0, ARCH_HEIGHT, 0 }, bevel = 0.2, color = color },
    sign(-0.6, 180), sign(0.6, 0),
  } }
end

function features.checkpoint(node)
  return at(node, { name = "Checkpoint", tag = "RespawnPosition", position = route.point(node, 0, 0.1),
    gate(node), features.arch(node.width, "CHECKPOINT", palette.green),
  })
end

local ring = shapes.torus { radius = 8.5, thickness = 0.8, sides = 20, axis = "z", color = palette.yellow, glow = 0.6 }

function features.takeoff(node)
  return {
    at(node, { name = "StuntPoint", tag = "HeroStunt", position = route.point(node, 0, 0, -25), gate(node) }),
    at(node, { name = "Ring", position = route.point(node, 0, 3.5, 8),
      render.MeshRenderer { mesh = ring, castShadows = false },
    }),
  }
end

function features.block(node)
  local side, breadth = node.lane > 0 and -1 or 1, node.width / 2 - 1
  local size = { breadth, 1.6, 1.2 }
  return at(node, {
    name = "Block", layer = "Environment", position = route.point(node, side * (node.width - breadth) / 2, 0.8),
    physics.BoxCollider { size = size },
    render.MeshRenderer { mesh = shapes.group {
      shapes.box { size = size, bevel = 0.12, color = palette.white },
      shapes.panel {
        size = { breadth / 7, 1.2 }, at = { -breadth / 3, 0, -0.62 }, turn = { 0, 180, 0 }, color = palette.red,
        copies = 3, step = { breadth / 3, 0, 0 },
      },
    } },
  })
end

-- A loose stack to drive through.
function features.crates(node)
  local stack = {}
  for row = 0, 1 do
    for column = 0, 3 - row do
      stack[#stack + 1] = props.crate {
        position = route.point(node, (column - (3 - row) / 2) * 1.3, row * 1.02), yaw = node.yaw, static = false,
        physics.Body { mass = 4 },
      }
    end
  end
  return stack
end

local podium = shapes.group {
  shapes.cylinder { radius = PODIUM_RADIUS, height = 1.2, sides = 20, at = { 0, -0.62, 0 }, color = palette.navy },
  shapes.disc { radius = 6, sides = 20, at = { 0, 0.02, 0 }, color = palette.gold },
  shapes.disc { radius = 5.2, sides = 20, at = { 0, 0.04, 0 }, color = palette.white },
  shapes.cylinder { radius = 5, top = 2.5, height = 200, at = { 0, -101, 0 }, color = palette.concrete },
}

function features.finish(node)
  local party = object { name = "Party", shown = false, audio.Source { clip = sounds.win },
    effects.confetti { position = { 0, 5, 0 }, scale = 2 },
    effects.firework { position = { -9, 0, -6 } },
    effects.firework { position = { 9, 0, 6 } },
  }
  local camera = object { name = "FinalCamera", shown = false,
    kits.Tween { property = "Rotation", from = { 0, 150, 0 }, to = { 0, 510, 0 }, duration = 24, style = "Loop" },
    object { name = "Lens",
      position = { 0, 3.2, -8.5 }, rotation = { 3, 0, 0 }, render.Camera { depth = 5, fieldOfView = 50 },
    },
  }
  local spot = object { name = "Spot", position = { 0, 0.05, 0 } }
  return at(node, { name = "Finish",
    gate(node),
    features.arch(node.width, "FINISH", palette.red),
    EndPointCheck { particles = party, finalCam = camera, endCarPos = spot },
    object { name = "Podium", layer = "Environment", position = { 0, 0, PODIUM_AHEAD },
      render.MeshRenderer { mesh = podium, castShadows = false },
      physics.BoxCollider { size = { 2 * PODIUM_RADIUS, 1, 2 * PODIUM_RADIUS }, center = { 0, -0.5, 0 } },
      spot, party, camera,
    },
  })
end

return features
