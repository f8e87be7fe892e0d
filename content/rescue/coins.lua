-- The coins that lie on a level's way.
local clip = require "art.animation.clip"
local effects = require "art.effects"
local model = require "art.model"
local props = require "art.props"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local coins = {}

local WORTH = 5
local GLOW = render.Material { blend = "Additive", unlit = true }
local glow = shapes.disc { radius = 0.7, sides = 10, color = "#FFD23F50" }

local FLIGHT_SECONDS, RISE, TURNS = 0.55, 2.6, 2.5
local SPARKLE_SECONDS = 1.5

-- A picked-up coin springs up, spinning and shrinking, and is gone at the top.
local flight = clip.new {
  name = "Flight", events = { { FLIGHT_SECONDS, "Obj_Dest" } },
  { 0, { [""] = { 0, 0, 0 }, [":offset"] = { 0, 0, 0 }, [":scale"] = 1.3 } },
  { FLIGHT_SECONDS, { [""] = { 0, 360 * TURNS, 0 }, [":offset"] = { 0, RISE, 0 }, [":scale"] = 0.7 }, "out" },
}
-- The whole pick-up goes once its sparkle has died down.
local sparkling = clip.new {
  name = "Sparkling", length = SPARKLE_SECONDS, events = { { SPARKLE_SECONDS, "End" } },
  { 0, { [":scale"] = 1 } },
}

-- What a pick-up leaves for a moment where the coin was.
local sparkle = effects.coin {
  template = true, name = "CoinPickup", audio.Source { clip = sounds.coin },
  anim.ClipPlayer { clips = { sparkling } }, CoinPart { Obj = ref "CoinPickup" },
  model.part {
    name = "Flying", mesh = props.mesh.coin, shadow = false,
    anim.ClipPlayer { clips = { flight } }, CoinPart {},
  },
}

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
