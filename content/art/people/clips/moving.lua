-- Getting about: standing, gaits, jumps and flight.
local clip = require "art.animation.clip"
local gait = require "art.people.gait"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local wave = clip.wave
local stand, crouch, airborne = stances.stand, stances.crouch, stances.airborne

local RUN = {
  speed = 4.5, length = 0.66, planted = 0.28, lift = 0.3, kick = 0.14, trail = 0.1, heel = 6, toe = 50,
  sink = 0.065, bounce = -0.035, sway = 0.01, lean = 13, twist = 8, arms = 44, arms_at = -6, arm_lag = -0.08,
  elbows = 88,
}
local SPRINT = {
  speed = 7.5, length = 0.54, planted = 0.22, lift = 0.42, kick = 0.24, trail = 0.15, heel = 0, toe = 58, sink = 0.085,
  lean = 26, twist = 10, arms = 62, arms_at = 8, arm_lag = -0.11,
}
local SIDESTEP = { speed = 0.9, length = 0.6, planted = 0.52, twist = 0, arms = 5, sink = 0.06, bounce = 0.01 }

local function turning(degrees)
  return clip.with(gait { speed = 0, length = 0.8, arms = 6, heel = 0, toe = 12, sink = 0.02, bounce = 0.005 }, {
    turn = degrees,
    over = { head = { 0, degrees / 4, 0 }, torso = { 2, degrees / 8, 0 } },
  })
end

local function breathing(base, length, pose_at)
  return { length = length, samples = 8, pose = function(phase) return pose(base, pose_at(wave(phase), phase)) end }
end

local dip = pose(stand, {
  at = { 0, -0.2, -0.05 }, hips = { 18, 0, 0 }, torso = { 10, 0, 0 }, head = { -18, 0, 0 }, arms = { -35, 14, 0 },
})
local stretch = pose(airborne, {
  torso = { -8, 0, 0 }, head = { -10, 0, 0 }, leg_l = { 20, 4, 0 }, knee_l = 35, leg_r = { -10, 4, 0 }, knee_r = 8,
  ankles = 45, arm_l = { -30, 25, 0 }, arm_r = { 120, 15, 0 },
})

return {
  idle = breathing(stand, 3, function(breath, phase)
    return {
      at = { 0.012 * wave(phase, 0.2), -0.006 + 0.002 * breath, 0 },
      torso = { 1 - 1.5 * breath, 0, wave(phase, 0.2) },
      head = { breath, 5 * wave(phase, 0.35), 0 },
      arms = { -3, 9 + 1.5 * breath, 0 },
      elbows = 17 + 3 * breath,
    }
  end),
  walk = gait {},
  walk_back = gait { speed = 1.1, length = 0.9, heading = 180, heel = -20, toe = 0, lean = 0, arms = -14 },
  step_left = gait(SIDESTEP, { heading = -90 }),
  step_right = gait(SIDESTEP, { heading = 90 }),
  run = gait(RUN),
  sprint = gait(RUN, SPRINT),
  flee = gait(RUN, { lean = 6, upper = { arms = { 150, 22, 0 }, elbows = 50, head = { -12, 0, 0 } } }),
  turn_left = turning(-90),
  turn_right = turning(90),

  crouch = breathing(crouch, 2.4, function(breath) return { torso = { 18 + 2 * breath, 0, 0 } } end),
  crouch_walk = gait {
    speed = 1, length = 1, planted = 0.6, sink = 0.33, bounce = 0.01, lean = 42, trail = -0.06, heel = 5, arms = 12,
    arms_at = 30, elbows = 70,
  },

  jump = {
    { 0, dip },
    { 0.12, stretch, "out" },
    { 0.45, pose(airborne, { leg_l = { 70, 6, 0 }, knee_l = 100, leg_r = { 15, 6, 0 }, knee_r = 80 }) },
  },
  fall = breathing(airborne, 0.8, function(flail)
    return {
      leg_l = { 30 + 12 * flail, 8, 0 }, leg_r = { 10 - 12 * flail, 8, 0 },
      arm_l = { 12 * flail, 85 + 10 * flail, 0 }, arm_r = { -12 * flail, 85 - 10 * flail, 0 },
    }
  end),
  land = {
    { 0, pose(stand, { at = { 0, -0.05, 0 }, arms = { 10, 55, 0 }, elbows = 35 }) },
    { 0.1, pose(dip, { at = { 0, -0.32, -0.09 }, torso = { 20, 0, 0 }, arms = { 35, 30, 0 }, elbows = 45 }), "out" },
    { 0.42, stand },
  },
  hover = breathing({ leg_r = { -4, 3, 0 }, knee_r = 12, ankles = 45, elbows = 30 }, 2, function(bob, phase)
    local drift = wave(phase, 0.15)
    return {
      at = { 0, 0.16 + 0.04 * bob, 0 }, hips = { 6, 0, 0 }, torso = { -7, 0, 0 },
      leg_l = { 32 - 4 * drift, 5, 0 }, knee_l = 70 - 6 * drift, arms = { -10, 26 - 4 * drift, 0 },
    }
  end),
  fly = breathing({ torso = { -10, 0, 0 }, head = { -48, 0, 0 }, ankles = 55 }, 1.4, function(bob)
    return {
      at = { 0, 0.03 * bob, 0 }, hips = { 78, 0, 3 * bob },
      arm_r = { 168, 4, 0 }, elbow_r = 4, arm_l = { -12, 14, 0 }, elbow_l = 15,
      leg_l = { 14, 3, 0 }, knee_l = 45 + 6 * bob, leg_r = { -4, 2, 0 }, knee_r = 6 - 4 * bob,
    }
  end),
}
