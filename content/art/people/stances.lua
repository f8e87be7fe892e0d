-- Named poses that clips start from, pass through and return to.
local pose = require "art.people.pose"

local stances = {}

stances.stand = pose.new {
  at = { 0, -0.005, 0 }, foot_l = { 0.13, 0, 0.02, 0, 8 }, foot_r = { 0.13, 0, -0.02, 0, 10 },
  arms = { -3, 9, 0 }, elbows = 16,
}
-- Fists up, left foot forward.
stances.guard = pose.new {
  at = { 0, -0.09, 0 }, hips = { 4, 25, 0 }, torso = { 8, -5, 0 }, head = { -4, -20, 0 },
  foot_l = { 0.14, 0, 0.22, 0, -5 }, foot_r = { 0.18, 0, -0.22, 0, 40 },
  hand_l = { 0.06, 1.32, 0.42 }, hand_r = { 0.17, 1.3, 0.22 },
}
stances.crouch = pose.new {
  at = { 0, -0.42, -0.12 }, hips = { 25, 0, 0 }, torso = { 18, 0, 0 }, head = { -32, 0, 0 },
  foot_l = { 0.17, 0, 0.1, 0, 12 }, foot_r = { 0.17, 0, -0.1, 15, 15 }, arms = { 35, 16, 0 }, elbows = 70,
}
-- On the right knee, hands free to work on something low in front.
stances.kneel = pose.new {
  at = { 0, -0.47, -0.08 }, hips = { 10, 0, 0 }, torso = { 20, 0, 0 }, head = { 10, 0, 0 },
  foot_l = { 0.15, 0, 0.3, 0, 5 }, foot_r = { 0.11, 0, -0.5, 65, 0 },
  hand_l = { 0.16, 0.6, 0.3 }, hand_r = { 0.2, 0.55, 0.28 },
}
-- On a seat 0.45 m high, whose middle is over the origin.
stances.sit = pose.new {
  at = { 0, -0.42, -0.05 }, hips = { -8, 0, 0 }, torso = { 10, 0, 0 }, feet = { 0.14, 0, 0.42, 0, 8 },
  hands = { 0.15, 0.68, 0.22 }, wrists = { 20, 0, 0 },
}
-- Low in a car: the origin is the floor under the hips.
stances.drive = pose.new {
  at = { 0, -0.76, 0 }, hips = { -20, 0, 0 }, torso = { 10, 0, 0 }, head = { 10, 0, 0 },
  feet = { 0.14, 0, 0.72, -35, 5 }, hands = { 0.15, 0.56, 0.36 },
}
-- Astride a saddle 0.8 m high.
stances.ride = pose.new {
  at = { 0, -0.08, -0.1 }, hips = { 20, 0, 0 }, torso = { 16, 0, 0 }, head = { -30, 0, 0 },
  feet = { 0.26, 0.3, 0, 15, 15 }, hands = { 0.3, 1.05, 0.52, 20 },
}
stances.on_back = pose.new {
  at = { 0, -0.85, -0.3 }, hips = { -90, 0, 0 }, head = { 4, 25, 0 },
  leg_l = { 0, 9, 15 }, knee_l = 4, leg_r = { 16, 10, 20 }, knee_r = 36, ankles = 25,
  arm_l = { -6, 35, 0 }, elbow_l = 12, arm_r = { -6, 62, 0 }, elbow_r = 14,
}
stances.on_front = pose.new {
  at = { 0, -0.85, 0.3 }, hips = { 90, 0, 0 }, head = { -8, 65, 0 },
  leg_l = { 2, 6, 0 }, knee_l = 2, leg_r = { 6, 18, 20 }, knee_r = 8, ankles = 65,
  arm_l = { 4, 25, 0 }, arm_r = { 4, 135, 0 },
}
stances.airborne = pose.new {
  hips = { 6, 0, 0 }, torso = { 4, 0, 0 }, head = { 6, 0, 0 },
  leg_l = { 42, 8, 0 }, knee_l = 62, leg_r = { 2, 8, 0 }, knee_r = 42, ankles = 25,
  arm_l = { -10, 60, 0 }, arm_r = { 20, 65, 0 }, elbows = 40,
}
-- A pistol in both hands, pointing straight ahead.
stances.aim = pose.new {
  at = { 0, -0.05, 0 }, hips = { 0, 12, 0 }, torso = { 4, -12, 0 }, head = { 2, 0, -4 },
  foot_l = { 0.15, 0, 0.16, 0, 0 }, foot_r = { 0.17, 0, -0.16, 0, 30 },
  arm_r = { 92, 0, -14 }, elbow_r = 3, wrist_r = { 0, 14, 0 }, hand_l = { -0.03, 1.35, 0.48 },
}

return stances
