-- The coins that lie on a level's way.
local effects = require "art.effects"
local model = require "art.model"
local props = require "art.props"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local coins = {}

local WORTH = 5
local GLOW = render.Material { blend = "Additive", unlit = true }
local glow = shapes.disc { radius = 0.7, sides = 10, color = "#FFD23F50" }

local sparkle = effects.coin { template = true, audio.Source { clip = sounds.coin }, kits.Lifetime { seconds = 1.5 } }

--- A coin over the ground at `position`. With `ramp` it comes back after it is picked up.
function coins.coin(options)
  local holder = object { name = "Coin", position = options.position, rotation = options.rotation }
  holder[1] = model.part {
    name = "Piece", mesh = props.mesh.coin, within = 90, position = { 0, 1.2, 0 }, scale = 1.3, shadow = false,
    physics.BoxCollider { size = { 1.6, 1.6, 1.6 }, isTrigger = true },
    Rotation { axis = "Y", speedRot = 160 },
    coincollection { Ramp = options.ramp, Par = sparkle, Main = holder, x = WORTH },
  }
  holder[2] = model.part {
    name = "Glow", mesh = glow, material = GLOW, within = 50, position = { 0, 0.08, 0 }, shadow = false,
  }
  return holder
end

return coins
