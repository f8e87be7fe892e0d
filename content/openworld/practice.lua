-- A punching bag on the plaza to try the hero's punch on: it swings and sparks under a blow.
local clip = require "art.animation.clip"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local model = require "art.model"
local palette = require "art.palette"
local places = require "openworld.places"
local shapes = require "art.shapes"

local practice = { TAG = "Dummy" }

local HANG_HEIGHT = 2.3
local BAG_LENGTH = 1.1
-- The bag's swing after a blow, which plays again each time that its hanger is shown afresh.
local SWING = clip.new {
  { 0, { Bag = { 0, 0, 0 } } }, { 0.12, { Bag = { 20, 0, 0 } } }, { 0.4, { Bag = { -9, 0, 0 } } },
  { 0.65, { Bag = { 4, 0, 0 } } }, { 0.9, { Bag = { 0, 0, 0 } } },
}
local SPARK_HEIGHT = 1.3

local stand = shapes.group {
  shapes.rod { from = { -0.5, 0, 0 }, to = { -0.5, HANG_HEIGHT + 0.1, 0 }, radius = 0.05, color = palette.charcoal },
  shapes.rod {
    from = { -0.55, HANG_HEIGHT + 0.1, 0 }, to = { 0.1, HANG_HEIGHT + 0.1, 0 }, radius = 0.04, color = palette.charcoal,
  },
  shapes.cylinder { radius = 0.35, height = 0.08, at = { -0.5, 0.04, 0 }, color = palette.black },
}

local bag = shapes.group {
  shapes.capsule { radius = 0.26, height = BAG_LENGTH, at = { 0, -0.2 - BAG_LENGTH / 2, 0 }, color = palette.red },
  shapes.rod { from = { 0, -0.2, 0 }, to = { 0, 0.1, 0 }, radius = 0.015, color = palette.silver },
}

-- What a blow meets: a stiff pad round the bag, tagged for the punch's practice hit box.
local function pad()
  return object {
    name = "Pad", tag = practice.TAG, layer = "Enemy", position = { 0, HANG_HEIGHT - 0.2 - BAG_LENGTH, 0 },
    physics.Body { kinematic = true },
    physics.CapsuleCollider { radius = 0.3, height = BAG_LENGTH, center = { 0, BAG_LENGTH / 2, 0 } },
  }
end

function practice.bag()
  return object {
    name = "PracticeBag", position = places.practice_bag,
    model.part { name = "Stand", mesh = stand },
    object {
      name = "BagSwing", position = { 0, HANG_HEIGHT, 0 },
      anim.Animator { graph = graph.playing(SWING) },
      model.part { name = "Bag", mesh = bag },
    },
    pad(),
    effects.sparks { name = "BagHit", shown = false, position = { 0, SPARK_HEIGHT, 0 } },
  }
end

--- The practice hit box that the punch carries besides its own.
function practice.hit_box() return Hit_Box { effect = ref "BagHit", dummy = ref "BagSwing" } end

return practice
