-- A bench on the plaza with someone on either end: on the first call the same two friends, after it anyone.
local clips = require "art.people.clips"
local graph = require "art.animation.graph"
local model = require "art.model"
local people = require "art.people"
local places = require "openworld.places"
local street = require "art.props.street"

local bench = {}

local SEAT_HEIGHT = 0.45
local SEAT_OFFSET = 0.5 -- metres from the middle to either sitter
-- Who may sit on each end; the first is who sits there before the first phone call is won.
local LEFT = { "woman_2", "man_1", "man_4" }
local RIGHT = { "woman_4", "man_2", "man_5" }
local FIXED = 0

local function sitters(side, looks, x)
  local made = {}
  for index, look in ipairs(looks) do
    made[index] = people.figure(look, {
      name = side .. index, shown = false, position = { x, SEAT_HEIGHT, 0 },
      anim.Animator { graph = graph.playing(clips.sit) },
    })
  end
  return made
end

function bench.objects()
  local left, right = sitters("Left", LEFT, -SEAT_OFFSET), sitters("Right", RIGHT, SEAT_OFFSET)
  local function refs(side, count)
    local list = {}
    for index = 1, count do list[index] = ref(side .. index) end
    return list
  end
  return object {
    name = "Bench", position = places.bench, rotation = { 0, 90, 0 },
    model.part { name = "Planks", mesh = street.bench.mesh },
    physics.BoxCollider { size = street.bench.box, center = { 0, street.bench.box[2] / 2, 0 } },
    TPC_Chair_LR {
      _Left = refs("Left", #left), _Right = refs("Right", #right), Girl_Left = FIXED, Girl_Right = FIXED,
    },
    left, right,
  }
end

return bench
