--- The clips that people need in films only, beside those that everybody has.
local clip = require "art.animation.clip"
local common = require "art.people.clips"
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local stand, wave = stances.stand, clip.wave

local function looping(base, length, changes_at)
  return { length = length, pose = function(phase) return pose(base, changes_at(wave(phase), phase)) end }
end

local clutching = pose(stand, {
  at = { 0, -0.14, -0.08 }, hips = { 14, 0, 0 }, torso = { 22, 0, 0 }, head = { 10, 0, 0 },
  hand_r = { -0.06, 1.16, 0.3 }, hand_l = { 0.1, 1.08, 0.3 },
})
local stooping = pose(stand, {
  at = { 0, -0.2, -0.14 }, hips = { 30, 0, 0 }, torso = { 18, 0, 0 }, head = { -10, 0, 0 },
  hand_l = { 0.17, 0.66, 0.16 },
})
local sprawled = pose(stances.drive, { leg_l = { 70, 12, 0 }, arms = { -35, 20, 0 }, torso = { 0, 0, 0 } })

local own = motion.collect {
  worry = looping(stand, 2, function(sway)
    return { hands = { 0.17, 1.68, 0.08, 60 }, head = { 8, 14 * sway, 0 }, torso = { 0, 8 * sway, 0 } }
  end),
  stoop = looping(stooping, 2, function(sway) return { hand_r = { 0.14, 0.72 + 0.04 * sway, 0.55 } } end),
  dial = looping(stand, 0.6, function(tap)
    return { head = { 24, 0, 0 }, hand_r = { 0.06, 1.2, 0.32 }, hand_l = { 0.02, 1.25 + 0.025 * tap, 0.3 } }
  end),
  surrender = looping(stand, 0.5, function(shake)
    return { at = { 0, -0.08, 0 }, hands = { 0.38, 1.72 + 0.02 * shake, 0.12, 40 } }
  end),
  heart_attack = {
    { 0, stand }, { 0.5, clutching }, { 1.1, pose(clutching, { torso = { 30, 12, 8 } }) }, { 1.7, clutching },
    { 2.2, pose(stances.on_back, { at = { 0, -0.5, -0.25 }, hips = { -50, 0, 0 } }), "in" }, { 2.5, stances.on_back },
  },
  sprawl = looping(sprawled, 1.5, function(sway) return { head = { 10, 25 * sway, 0 } } end),
  trapped = looping(stances.drive, 0.6, function(knock)
    return { head = { 0, -65, 0 }, torso = { 10, -25, 0 }, hand_l = { 0.44 + 0.06 * knock, 0.85, 0.12 } }
  end),
  pedal = looping(stances.ride, 1, function(down, phase)
    local ahead = 0.16 * wave(phase, 0.25)
    return { foot_l = { 0.16, 0.32 + 0.16 * down, 0.05 + ahead }, foot_r = { 0.16, 0.32 - 0.16 * down, 0.05 - ahead } }
  end),
  climb = looping(stand, 1.2, function(up)
    return {
      head = { -20, 0, 0 }, hand_l = { 0.22, 1.6 + 0.22 * up, 0.32 }, hand_r = { 0.22, 1.6 - 0.22 * up, 0.32 },
      foot_l = { 0.13, 0.25 - 0.22 * up, 0.25 }, foot_r = { 0.13, 0.25 + 0.22 * up, 0.25 },
    }
  end),
  reach = looping(stand, 1, function(work)
    return { head = { -25, 0, 0 }, hand_r = { 0.25, 1.85 + 0.05 * work, 0.3 }, hand_l = { 0.22, 1.3, 0.32 } }
  end),
}

local OWN = {}
for _, name in ipairs(own.names) do OWN[name] = true end

--- The clip of that name.
return function(name) return OWN[name] and own[name] or common[name] end
