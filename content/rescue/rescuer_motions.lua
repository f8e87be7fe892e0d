-- The rescuer's animator graph: getting about, and each first-aid action.
local clip = require "art.animation.clip"
local clips = require "art.people.clips"
local locomotion = require "movement.locomotion"
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local stand, kneel = stances.stand, stances.kneel

local braced = pose(stand, { foot_l = { 0.16, 0, 0.28 }, foot_r = { 0.17, 0, -0.3, 0, 25 } })
local gripping = pose(braced, { at = { 0, -0.1, 0.08 }, torso = { 16, 0, 0 }, hands = { 0.08, 1.15, 0.58 } })
local heaving = pose(braced, {
  at = { 0, -0.2, -0.16 }, torso = { -14, 0, 0 }, head = { -8, 0, 0 }, hands = { 0.08, 1.1, 0.26 },
})
local reaching = pose(braced, { at = { 0, -0.06, 0.12 }, torso = { 30, 0, 0 }, hands = { 0.15, 1.25, 0.8 } })
local scooping = pose(stances.crouch, { hands = { 0.28, 0.55, 0.55 } })
local tucked = pose(stances.airborne, {
  at = { 0, 1.3, 0 }, torso = { 30, 0, 0 }, leg_l = 110, leg_r = 110, knee_l = 130, knee_r = 130,
})

local actions = motion.collect {
  pull = { length = 0.9, loop = true, { 0, gripping }, { 0.3, heaving, "out" } },
  take = { { 0, stand }, { 0.6, reaching }, { 1.4, pose(reaching, { head = { 10, 15, 0 } }) }, { 2, stand } },
  scoop = { { 0, stand }, { 0.4, scooping }, { 1.2, pose(stand, { hands = { 0.28, 1.1, 0.4 } }) } },
  pump = {
    length = 0.55,
    pose = function(phase)
      local push = 0.05 * clip.wave(phase)
      return pose(kneel, {
        at = { 0, -0.47 - push, 0.04 }, torso = { 46 + 90 * push, 0, 0 }, head = { -12, 0, 0 },
        hand_l = { 0.03, 0.36 - push, 0.55 }, hand_r = { 0.03, 0.36 - push, 0.55 },
      })
    end,
  },
  spray = {
    length = 0.3,
    pose = function(phase) return pose(stances.aim, { arm_r = { 82 + clip.wave(phase), 0, -14 } }) end,
  },
  leap = {
    { 0, stances.crouch }, { 0.4, tucked, "out" }, { 1.2, pose(tucked, { hips = { 360, 0, 0 } }) },
    { 1.8, pose(stances.crouch, { hips = { 385, 0, 0 } }), "in" },
  },
}

return locomotion.graph {
  name = "Rescuer",
  parameters = { Pull = false, PickBox = false, PickPatient = false, Spraying = false, CheckUp = 0 },

  { "Pull", actions.pull, during = "Pull" },
  { "PickBox", actions.take, during = "PickBox" },
  { "PickPatient", actions.scoop, during = "PickPatient", fade = 0.1 },
  { "Spraying", actions.spray, during = "Spraying" },
  { "CheckUp", clips.kneel, during = "CheckUp > 0", fade = 0.4 },
  { "Pump", actions.pump, during = "CheckUp == 2", from = "CheckUp", next = "CheckUp" },
  { "StuntJump", actions.leap },
}
