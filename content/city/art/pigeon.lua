-- A pigeon of the town's squares: perched, or in flight with its wings beating. It faces +z.
local clip = require "art.animation.clip"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local pigeon = {}

local FEATHERS, WINGTIPS, NECK = "#8D95A8", "#5B6377", "#5E8C7E"
local BEAT_SECONDS = 0.26
local BEAT_DEGREES = 38
local FOLDED_YAW, FOLDED_ROLL = 80, 12 -- Degrees that a folded wing turns back and down.

local body = shapes.group {
  shapes.sphere { radius = 0.1, scale = { 0.9, 0.8, 1.5 }, at = { 0, 0.12, 0 }, color = FEATHERS },
  shapes.sphere { radius = 0.055, at = { 0, 0.21, 0.12 }, color = NECK },
  shapes.cone { radius = 0.014, height = 0.05, axis = "z", at = { 0, 0.2, 0.19 }, color = palette.charcoal },
  shapes.box { size = { 0.09, 0.018, 0.12 }, at = { 0, 0.12, -0.19 }, color = WINGTIPS },
}

--- A wing, `side` 1 on the right, -1 on the left, hinged at the shoulder so that a roll beats it. A folded one lies
--- back along the body.
local function wing(side, folded)
  return model.part {
    name = side > 0 and "RightWing" or "LeftWing", position = { side * 0.06, 0.16, 0 },
    rotation = folded and { 0, side * FOLDED_YAW, side * -FOLDED_ROLL } or nil,
    mesh = shapes.box {
      size = { 0.24, 0.016, 0.12 }, at = { side * 0.12, 0, 0 }, taper = { 0.6, 1 }, color = WINGTIPS,
    },
  }
end

local function beat(degrees) return { LeftWing = { 0, 0, degrees }, RightWing = { 0, 0, -degrees } } end

local flap = clip.new {
  name = "Flap", loop = true, length = BEAT_SECONDS,
  { 0, beat(BEAT_DEGREES) }, { BEAT_SECONDS / 2, beat(-BEAT_DEGREES) }, { BEAT_SECONDS, beat(BEAT_DEGREES) },
}

local function bird(spec, flying)
  spec.name = spec.name or "Pigeon"
  table.insert(spec, model.part { name = "Body", mesh = body, shadow = false })
  table.insert(spec, wing(1, not flying))
  table.insert(spec, wing(-1, not flying))
  if flying then table.insert(spec, anim.ClipPlayer { clips = { flap } }) end
  return object(spec)
end

--- One sitting, its wings folded. Takes what an object takes.
function pigeon.perched(spec) return bird(spec, false) end

--- One flying, its wings beating. Takes what an object takes.
function pigeon.flying(spec) return bird(spec, true) end

return pigeon
