-- What people do when they are neither travelling nor fighting. All of these loop.
local clip = require "art.animation.clip"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local wave = clip.wave
local stand = stances.stand

local function looping(base, length, changes_at)
  return { length = length, pose = function(phase) return pose(base, changes_at(phase)) end }
end

local function looking_about(base)
  return looping(base, 4, function(phase) return { head = { (base.head or { 0 })[1], 12 * wave(phase), 0 } } end)
end

local phoning = pose(stand, { hand_r = { 0.17, 1.55, 0.1, -10 }, wrist_r = { 15, -10, 0 }, head = { 4, 0, -8 } })

return {
  sit = looking_about(stances.sit),
  ride = looking_about(stances.ride),
  drive = looping(stances.drive, 1, function(phase)
    local steer = 0.012 * wave(phase)
    return { hand_l = { 0.15, 0.56 + steer, 0.36 }, hand_r = { 0.15, 0.56 - steer, 0.36 } }
  end),
  talk = {
    length = 3, loop = true,
    { 0, pose(stand, { arm_r = { 12, 10, 5 }, elbow_r = 70 }) },
    { 0.5, pose(stand, { arm_r = { 28, 14, 30 }, elbow_r = 85, head = { 8, -6, 3 }, torso = { 4, -6, 0 } }) },
    { 1, pose(stand, { arm_r = { 18, 10, 0 }, elbow_r = 62, head = { -4, 0, 0 } }) },
    { 1.6, pose(stand, { arms = { 14, 14, 38 }, elbows = 88, head = { -6, 6, -6 }, torso = { -4, 0, 0 } }) },
    { 2.3, pose(stand, { arms = { 18, 10, 5 }, elbows = 66, head = { 8, 0, 0 }, torso = { 4, 4, 0 } }) },
  },
  phone = {
    length = 3, loop = true,
    { 0, phoning },
    { 0.9, pose(phoning, { arm_l = { 20, 14, 30 }, elbow_l = 80, head = { -3, -8, -8 } }) },
    { 1.5, pose(phoning, { arm_l = { 14, 12, 10 }, elbow_l = 55, head = { 9, 0, -8 } }) },
    { 2.1, pose(phoning, { arm_l = { 24, 18, 35 }, elbow_l = 85 }) },
  },
  wave = looping(stand, 0.7, function(phase)
    local swing = wave(phase)
    return {
      torso = { 0, 0, 5 }, head = { -4, 0, -5 },
      hand_r = { 0.38 + 0.13 * swing, 1.85 - 0.04 * swing, 0.12, 50 }, wrist_r = { 12 * swing, 0, 0 },
    }
  end),
  cheer = looping(stand, 0.7, function(phase)
    local up = wave(phase)
    local hop = 0.1 * math.max(up, 0)
    return {
      at = { 0, 0.1 * up - 0.01, 0 }, feet = { 0.14, hop * 0.7, 0, 300 * hop, 10 }, torso = { -6 * up, 0, 0 },
      head = { -14, 0, 0 }, hands = { 0.36, 1.76 + 0.26 * up, 0.1, 40 },
    }
  end),
  dance = looping(stand, 1, function(phase)
    local side, beat = wave(phase), wave(phase * 2, 0.25)
    return {
      at = { 0.1 * side, -0.1 - 0.045 * beat, 0 }, hips = { 4, 16 * side, 8 * side },
      torso = { 5 * beat, -24 * side, -16 * side }, head = { 9 * beat, 8 * side, 6 * side },
      foot_l = { 0.22, 0, 0, 28 * math.max(side, 0), 18 }, foot_r = { 0.22, 0, 0, 28 * math.max(-side, 0), 18 },
      arm_l = { 70 - 62 * side, 28, 0 }, arm_r = { 70 + 62 * side, 28, 0 },
      elbow_l = 75 + 30 * side, elbow_r = 75 - 30 * side,
    }
  end),
  kneel = looping(stances.kneel, 1.6, function(phase)
    local work = 0.04 * wave(phase)
    return { torso = { 24 + 50 * work, 0, 0 }, hand_r = { 0.12, 0.5 + work, 0.42 + work } }
  end),
  lie = looping(stances.on_back, 3, function(phase)
    return { torso = { 2 + 2 * wave(phase), 0, 0 }, head = { 4, 20 * wave(phase, 0.2), 0 } }
  end),
}
