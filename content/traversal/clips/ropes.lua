-- On a rope and in the air.
local clip = require "art.animation.clip"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local wave = clip.wave
local stand, airborne = stances.stand, stances.airborne

local wound_up = pose(stances.guard, { hips = { 0, 30, 0 }, torso = { -8, 25, 0 }, hand_r = { 0.36, 1.62, -0.28, 40 } })
local thrown = pose {
  at = { 0, -0.08, 0.04 }, hips = { 4, -20, 0 }, torso = { -4, -18, 0 }, head = { -14, 32, 0 },
  foot_l = { 0.16, 0, -0.24, 20, 20 }, foot_r = { 0.15, 0, 0.22, 0, 0 },
  arm_r = { 118, 0, 30 }, elbow_r = 4, wrist_r = { 30, 0, 0 }, arm_l = { -30, 25, 0 }, elbow_l = 60,
}

-- Hanging from the right hand, with the body pitched by `lean` degrees and the legs swung ahead by `legs`.
local function on_rope(lean, legs)
  return pose {
    hips = { lean, 0, 0 }, torso = { -8, -10, 0 }, head = { -lean * 0.7 - 8, 8, 0 },
    arm_r = { 158, 4, 0 }, elbow_r = 10, arm_l = { -20, 48, 0 }, elbow_l = 35,
    leg_l = { legs + 45, 8, 0 }, knee_l = 95, leg_r = { legs, 6, 0 }, knee_r = 28, ankles = 40,
  }
end
local tucked = pose(airborne, { torso = { 25, 0, 0 }, legs = { 105, 10, 0 }, knees = 125, arms = { 50, 15, 0 } })
local kicking = pose(airborne, {
  hips = { -28, 0, 0 }, torso = { 12, 0, 0 }, leg_r = { 68, 2, 0 }, knee_r = 4, leg_l = { 40, 8, 0 }, knee_l = 115,
})

return {
  throw = { { 0, stand }, { 0.12, wound_up }, { 0.24, thrown, "out" }, { 0.7, thrown } },
  pulled = {
    length = 0.9, samples = 8,
    pose = function(phase) return on_rope(38 + 3 * wave(phase), 6 * wave(phase)) end,
  },
  swing = {
    { 0, thrown }, { 0.25, on_rope(40, -15) }, { 0.6, on_rope(0, 20) }, { 0.9, on_rope(-42, 45) },
    { 1.15, pose(tucked, { hips = { -200, 0, 0 } }), "linear" },
    { 1.5, pose(airborne, { hips = { -354, 0, 0 } }), "out" },
  },
  grab = {
    { 0, stand }, { 0.1, wound_up }, { 0.2, thrown, "out" }, { 0.36, thrown }, { 0.55, tucked }, { 0.7, tucked },
  },
  strike = { { 0, tucked }, { 0.1, kicking, "out" }, { 0.25, kicking }, { 0.5, stand } },
  rise = { { 0, pose(airborne, { leg_l = { 65, 6, 0 }, knee_l = 95, leg_r = { 0, 6, 0 }, arm_r = { 70, 30, 0 } }) } },
  sky_dive = {
    length = 0.7, samples = 8,
    pose = function(phase)
      local flutter = 4 * wave(phase)
      return pose {
        hips = { 72, 0, flutter / 2 }, torso = { -16, 0, 0 }, head = { -38, 0, 0 },
        arm_l = { 0, 100 + flutter, -70 }, arm_r = { 0, 100 - flutter, -70 }, elbows = 50,
        legs = { -10, 20, 0 }, knee_l = 45 + flutter, knee_r = 45 - flutter, ankles = 45,
      }
    end,
  },
}
