-- Blows given and taken. Punches land at 0.2 s and kicks at 0.28 s; a shot leaves at once.
local clip = require "art.animation.clip"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local stand, guard, aim, crouch = stances.stand, stances.guard, stances.aim, stances.crouch

local cross = pose(guard, {
  at = { 0, -0.12, 0.14 }, hips = { 8, -15, 0 }, torso = { 10, -32, 0 }, head = { -10, 42, 0 },
  foot_r = { 0.18, 0, -0.22, 38, 20 }, hand_r = { 0.02, 1.36, 0.98 }, hand_l = { 0.2, 1.22, 0.3 },
})
local jab = pose(guard, {
  at = { 0, -0.11, 0.1 }, hips = { 6, 35, 0 }, torso = { 8, 22, 0 }, head = { -4, -52, 0 },
  hand_l = { 0.02, 1.38, 0.92 }, hand_r = { 0.22, 1.3, 0.2 },
})
local chambered = pose(guard, {
  at = { -0.05, -0.05, 0.1 }, hips = { -6, -5, 0 }, head = { 0, 8, 0 }, foot_r = { 0.12, 0.5, 0.25, 45, 0 },
  hand_l = { 0.16, 1.35, 0.42 }, hand_r = { 0.3, 1.2, 0.1 },
})
local kicked = pose(chambered, {
  at = { -0.05, -0.06, 0.2 }, hips = { -28, -25, 0 }, torso = { 8, 18, 0 }, head = { 18, 8, 0 },
  foot_r = { 0.02, 1.05, 1.16, -55, 0 }, hand_l = { 0.1, 1.38, 0.28 }, hand_r = { 0.4, 1.15, 0.1 },
})
local reeling = pose(stand, {
  at = { 0, -0.07, -0.12 }, hips = { -8, 8, 0 }, torso = { -20, 10, 4 }, head = { -22, 12, 0 },
  arm_l = { 40, 30, 0 }, arm_r = { 25, 38, 0 }, elbows = 55,
})
local winded = pose(stand, {
  at = { 0, -0.13, -0.16 }, hips = { 22, 0, 0 }, torso = { 32, 0, 0 }, head = { 8, 0, 0 },
  hands = { 0.08, 0.88, 0.12, 30 },
})
local toppling = pose(reeling, {
  at = { 0, -0.5, -0.3 }, hips = { -52, 0, 0 }, torso = { 12, 0, 0 }, head = { 16, 0, 0 },
  foot_l = { 0.14, 0, 0.2, -25, 8 }, foot_r = { 0.16, 0.2, 0.3, -30, 10 }, arms = { 65, 40, 0 }, elbows = 25,
})
local bouncing = pose(stances.on_back, {
  torso = { 10, 0, 0 }, head = { 16, 0, 0 }, leg_l = { 28, 9, 0 }, knee_l = 25, leg_r = { 42, 10, 0 }, knee_r = 45,
  arms = { 18, 55, 0 },
})
local sitting_up = pose {
  at = { 0, -0.84, -0.3 }, hips = { -35, 0, 0 }, torso = { 30, 0, 0 }, head = { 8, 0, 0 },
  foot_l = { 0.15, 0, 0.25, 0, 10 }, foot_r = { 0.15, 0, 0.12, 0, 10 }, hands = { 0.3, 0.1, -0.5 },
}
local on_knees = pose {
  at = { 0, -0.45, -0.12 }, hips = { 8, 0, 0 }, torso = { 22, 0, 0 }, head = { 25, 0, 0 },
  feet = { 0.12, 0, -0.58, 65, 0 }, arms = { 20, 12, 0 }, elbows = 15,
}
local pitching = pose(on_knees, {
  at = { 0, -0.58, 0.16 }, hips = { 58, 0, 0 }, torso = { 5, 0, 0 }, head = { -10, 30, 0 },
  arm_l = { 5, 30, 0 }, arm_r = { 10, 85, 0 }, legs = { 8, 4, 0 }, knees = 58, ankles = 40,
})

return {
  guard = {
    length = 0.7,
    samples = 8,
    pose = function(phase)
      local bob = 0.018 * clip.wave(phase)
      return pose(guard, {
        at = { 0, bob - 0.09, 0 }, hand_l = { 0.06, 1.32 + bob, 0.42 + bob }, hand_r = { 0.17, 1.3 + bob, 0.22 },
      })
    end,
  },
  block = {
    { 0, guard },
    { 0.12, pose(guard, {
      at = { 0, -0.15, -0.06 }, torso = { 18, -20, 0 }, head = { 14, -5, 0 }, hands = { 0.06, 1.42, 0.32, -15 },
    }), "out" },
  },
  punch = {
    { 0, guard },
    { 0.11, pose(guard, { at = { 0, -0.11, -0.05 }, torso = { 4, 22, 0 }, head = { 0, -45, 0 },
      hand_r = { 0.3, 1.25, -0.05 } }) },
    { 0.2, cross, "in" },
    { 0.28, cross },
    { 0.52, guard },
  },
  jab = {
    { 0, guard },
    { 0.11, pose(guard, { torso = { 8, -22, 0 }, head = { -4, -4, 0 }, hand_l = { 0.16, 1.28, 0.25 } }) },
    { 0.2, jab, "in" },
    { 0.25, jab },
    { 0.44, guard },
  },
  kick = {
    { 0, guard }, { 0.18, chambered }, { 0.28, kicked, "in" }, { 0.36, kicked }, { 0.5, chambered }, { 0.7, guard },
  },
  aim = {
    length = 2, loop = true,
    { 0, aim }, { 1, pose(aim, { at = { 0, -0.058, 0 } }) },
  },
  shoot = {
    { 0, aim },
    { 0.05, pose(aim, {
      torso = { -1, -12, 0 }, arm_r = { 84, 0, -14 }, elbow_r = 26, hand_l = { -0.03, 1.42, 0.43 },
    }), "out" },
    { 0.3, aim },
  },

  hit = { { 0, stand }, { 0.08, reeling, "out" }, { 0.45, stand } },
  hit_low = { { 0, stand }, { 0.09, winded, "out" }, { 0.2, winded }, { 0.55, stand } },
  die = {
    { 0, stand },
    { 0.15, reeling, "out" },
    { 0.45, toppling, "in" },
    { 0.6, pose(bouncing, { legs = { 14, 9, 0 } }), "linear" },
    { 0.72, bouncing, "out" },
    { 1, stances.on_back },
  },
  die_forward = {
    { 0, stand },
    { 0.2, winded, "out" },
    { 0.55, on_knees, "in" },
    { 0.7, on_knees },
    { 0.92, pitching, "in" },
    { 1.05, pose(stances.on_front, { knees = 50 }), "linear" },
    { 1.3, stances.on_front },
  },
  get_up = {
    { 0, stances.on_back },
    { 0.35, sitting_up },
    { 0.7, pose(crouch, { at = { 0, -0.52, -0.14 }, torso = { 30, 0, 0 } }) },
    { 1.1, stand },
  },
}
