-- Walks and runs in which a planted foot moves back exactly as fast as the root motion carries the figure on.
local clip = require "art.animation.clip"
local pose = require "art.people.pose"

local TRACK_WIDTH = 0.095 -- from the middle to each foot
local SIDESTEP_WIDTH = 0.2
local SAMPLES = 24

local function smooth(t) return t * t * (3 - 2 * t) end

-- How far ahead a foot is, how high, and how it is tilted. It lands at phase 0.
local function foot_path(gait, phase)
  local reach = gait.speed * gait.length * gait.planted
  if phase <= gait.planted then
    local t = phase / gait.planted
    local tilt = -gait.heel * math.max(0, 1 - t / 0.25) + gait.toe * math.max(0, (t - 0.55) / 0.45) ^ 2
    return reach * (0.5 - t), 0, tilt
  end
  local t = (phase - gait.planted) / (1 - gait.planted)
  local overswing = gait.kick * math.sin(2 * math.pi * t)
  local height = gait.lift * math.sin(math.pi * t ^ 0.75)
  local tilt = gait.toe - (gait.toe + gait.heel) * smooth(t) + gait.kick * 200 * math.sin(math.pi * t) * (1 - t)
  return reach * (smooth(t) - 0.5) - overswing, height, tilt
end

local function foot(gait, phase, sign)
  local ahead, height, tilt = foot_path(gait, phase % 1)
  local across, along = math.sin(math.rad(gait.heading)), math.cos(math.rad(gait.heading))
  local width = TRACK_WIDTH + (SIDESTEP_WIDTH - TRACK_WIDTH) * math.abs(across)
  return { width + sign * across * ahead, height, along * ahead - gait.trail, tilt * math.max(along, 0.3), 4 }
end

local function stride(gait, phase)
  local swing = clip.wave(phase, -0.25 + gait.arm_lag) -- 1 when the left foot is ahead
  local rise = gait.bounce * math.cos(4 * math.pi * (phase - gait.planted / 2))
  return {
    at = { -gait.sway * clip.wave(phase), rise - gait.sink, 0 },
    hips = { gait.lean * 0.6, gait.twist * swing, 0 },
    torso = { gait.lean * 0.4, -2.2 * gait.twist * swing, 0 },
    head = { -gait.lean * 0.75, 1.2 * gait.twist * swing, 0 },
    foot_l = foot(gait, phase, -1),
    foot_r = foot(gait, phase + 0.5, 1),
    arm_l = { gait.arms_at - gait.arms * swing, 10, -6 },
    arm_r = { gait.arms_at + gait.arms * swing, 10, -6 },
    elbow_l = gait.elbows - 12 * swing,
    elbow_r = gait.elbows + 12 * swing,
  }
end

local WALK = {
  speed = 1.4, -- metres a second
  length = 0.95, -- seconds for two steps
  heading = 0, -- degrees to the right of straight ahead
  planted = 0.56, -- the part of the cycle that a foot is on the ground
  lift = 0.07, kick = 0, trail = 0.03, heel = 16, toe = 38,
  sink = 0.034, bounce = 0.026, sway = 0.018, lean = 3, twist = 5,
  arms = 24, arms_at = -2, arm_lag = 0.02, elbows = 22,
}

--- The description of a looping clip, from changes to the numbers of a walk. The left foot lands at its start and the
--- right half way. `upper` is a pose laid over it.
return function(...)
  local gait = clip.with(WALK, ...)
  local distance, heading = gait.speed * gait.length, math.rad(gait.heading)
  return {
    length = gait.length,
    samples = SAMPLES,
    move = { distance * math.sin(heading), 0, distance * math.cos(heading) },
    pose = function(phase) return pose.new(stride(gait, phase), gait.upper or {}) end,
  }
end
