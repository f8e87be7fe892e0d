-- The hero's power moves. Their events end the moves, so every one that rests the power buttons must send one.
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local stand, guard, crouch, airborne = stances.stand, stances.guard, stances.crouch, stances.airborne

local function aloft(height, changes) return pose(airborne, { at = { 0, height, 0 } }, changes or {}) end

local fists_up = { torso = { -18, 0, 0 }, arms = { 170, 14, 0 }, elbows = 30 }
local tucked = { legs = { 95, 8, 0 }, knees = 125, arms = { 50, 10, 0 }, elbows = 100, torso = { 25, 0, 0 } }
local fist_down = pose(stances.kneel, {
  torso = { 42, -15, 0 }, hand_r = { 0.15, 0.12, 0.42 }, hand_l = { 0.55, 0.85, -0.2 },
})
local both_down = pose(crouch, { torso = { 45, 0, 0 }, hands = { 0.12, 0.15, 0.5 } })
local gathering = pose(guard, { torso = { 5, 45, 0 }, hand_l = { -0.15, 1.1, 0.05 }, hand_r = { 0.3, 1, -0.1 } })
local beaming = pose(guard, {
  hips = { 6, 0, 0 }, torso = { 6, 0, 0 }, head = { 0, 0, 0 }, hands = { 0.07, 1.3, 0.55 },
})

local function whirling(turn)
  return aloft(0.5, {
    hips = { 0, turn, 25 }, leg_r = { 10, 80, 0 }, knee_r = 5, leg_l = { 40, 0, 0 }, knee_l = 90, arms = { 0, 85, 0 },
  })
end

local function diving(height, bow)
  return aloft(height, {
    hips = { bow, 0, 0 }, arm_r = { 170, 4, 0 }, elbow_r = 4, arm_l = { -20, 20, 0 }, legs = { 0, 4, 0 }, knees = 12,
  })
end

return motion.collect {
  slam = {
    { 0, guard }, { 0.12, crouch }, { 0.38, aloft(0.9, fists_up), "out" }, { 0.52, both_down, "in" },
    { 0.85, both_down }, { 1.1, stand },
    events = { { 0.52, "Effect" } },
  },
  whirlwind = {
    { 0, guard }, { 0.15, crouch }, { 0.3, whirling(120), "linear" }, { 0.75, whirling(720), "linear" },
    { 0.95, pose(crouch, { hips = { 25, 720, 0 } }) }, { 1.15, pose(stand, { hips = { 0, 720, 0 } }) },
    events = { { 0.45, "Effect" } },
  },
  thunder = {
    { 0, guard }, { 0.3, crouch }, { 1.1, diving(6, 0), "out" }, { 1.9, aloft(6.5, fists_up) }, { 2.2, diving(6, 150) },
    { 2.42, diving(1, 165), "in" }, { 2.5, fist_down, "linear" }, { 2.85, fist_down }, { 3.1, stand },
  },
  laser = {
    { 0, guard }, { 0.3, gathering }, { 0.45, beaming, "out" }, { 2.2, beaming }, { 2.5, stand },
    events = { { 0.45, "StartLaserBeam" }, { 2.2, "wait" }, { 2.2, "Effect" } },
  },
  meteor = {
    { 0, guard }, { 0.18, crouch }, { 0.55, aloft(2.4, pose(tucked, { hips = { 170, 0, 0 } })), "out" },
    { 0.8, aloft(2.2, pose(fists_up, { hips = { 350, 0, 0 } })), "linear" },
    { 0.95, pose(fist_down, { hips = { 370, 0, 0 } }), "in" }, { 1.3, pose(fist_down, { hips = { 370, 0, 0 } }) },
    { 1.55, pose(stand, { hips = { 360, 0, 0 } }) },
    events = { { 0.95, "Effect" } },
  },
  roll = {
    { 0, aloft(0, tucked) }, { 1.38, aloft(0, tucked) }, { 1.42, fist_down }, { 1.8, stand },
    events = { { 0.08, "restoreGravity" }, { 1.4, "Roll_Game", 2 } },
  },
  web = { { 0, guard }, { 0.1, gathering }, { 0.2, beaming, "out" }, { 0.4, beaming }, { 0.6, stand } },
  gun_up = { { 0, pose(stand, { arm_r = { 92, 0, 0 }, elbow_r = 2 }) } },
}
