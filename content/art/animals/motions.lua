-- What animals do on the spot: { length, loop, at = function(phase) } that gives a stance.
local clip = require "art.animation.clip"

local motions = {}

local wave, with = clip.wave, clip.with

--- A motion that eases through keys { seconds, stance }.
local function keyed(keys)
  local length = keys[#keys][1]
  local function at(phase)
    local index = 2
    while index < #keys and keys[index][1] < phase * length do index = index + 1 end
    local from, to = keys[index - 1], keys[index]
    local share = (phase * length - from[1]) / (to[1] - from[1])
    share = share * share * (3 - 2 * share)
    local result = {}
    for name in pairs(with(from[2], to[2])) do
      result[name] = (from[2][name] or 0) * (1 - share) + (to[2][name] or 0) * share
    end
    return result
  end
  return { length = length, at = at, samples = math.min(20, math.ceil(length * 14)) }
end

--- A loop that adds the values of `sway(phase)` to a stance.
local function held(base, length, sway)
  local function at(phase)
    local result = with(base)
    for name, value in pairs(sway(phase)) do result[name] = (result[name] or 0) + value end
    return result
  end
  return { length = length, loop = true, at = at, samples = 16 }
end

local function front_feet(z, y) return { FrontLeft_z = z, FrontRight_z = z, FrontLeft_y = y, FrontRight_y = y } end
local function hind_feet(z, y) return { HindLeft_z = z, HindRight_z = z, HindLeft_y = y, HindRight_y = y } end
local function paw(side, z, y) return { ["Front" .. side .. "_z"] = z, ["Front" .. side .. "_y"] = y } end

local STANDING = {}
local CROUCHED = { drop = 0.24, shift = -0.14, pitch = 6, neck = 16, head = -20, jaw = 12, tail = 15, trunk = -15 }
local SITTING = with({ sit = 1 }, hind_feet(0.62, 0))
local RESTING = with({ lie = 1 }, front_feet(0.72, 0), hind_feet(0.6, 0))
local UPRIGHT = with({ rear = 68, drop = 0.08, Front_loose = 1, trunk = 50 }, front_feet(-0.2, 0.25))
local FALLEN = {
  fallen = 1, shut = 1, jaw = 8, look = 2, Front_loose = 1, Hind_loose = 1,
  FrontLeft_z = 0.3, FrontLeft_y = 0.12, FrontRight_z = -0.05, FrontRight_y = 0.15,
  HindLeft_z = 0.2, HindLeft_y = 0.1, HindRight_z = -0.25, HindRight_y = 0.1,
}
local INJURED = with(FALLEN, { shut = 0.4, tilt = -45, neck = 12, head = 4, look = 10 })

local function looking_about(phase)
  return {
    drop = 0.008 * wave(phase * 2), look = 22 * wave(phase), tilt = 5 * wave(phase, 0.1), head = 3 * wave(phase * 2),
    wag = 16 * wave(phase * 4), trunk = 10 * wave(phase * 2), shut = math.abs(phase - 0.625) < 0.01 and 1 or 0,
  }
end

motions.idle = held(STANDING, 3.2, looking_about)
motions.sit = held(SITTING, 3.2, looking_about)

motions.eat = held(with({ graze = 1, drop = 0.08, pitch = 9 }, paw("Left", 0.2, 0)), 2, function(phase)
  return {
    jaw = 8 + 8 * wave(phase * 4), head = 4 * wave(phase * 2), look = 8 * wave(phase), wag = 12 * wave(phase * 2),
    trunk = 8 + 20 * wave(phase),
  }
end)

motions.lie_injured = held(INJURED, 2.8, function(phase)
  local effort = math.max(0, wave(phase))
  return {
    fallen = 0.02 * wave(phase * 2) - 0.02, look = 12 * effort, tilt = -15 * effort, jaw = 12 * effort,
    shut = -0.4 * effort, FrontRight_z = 0.12 * wave(phase * 2), wag = -8 * effort, trunk = 25 * effort,
  }
end)

motions.dazed = held(with(UPRIGHT, { shut = 0.65, jaw = 16, neck = 12 }), 2, function(phase)
  return { roll = 7 * wave(phase), rear = 5 * wave(phase, 0.25), tilt = 16 * wave(phase, 0.1) }
end)

local POUNCE = with({ rear = 24, shift = 0.3, drop = 0.08, head = -16, jaw = 42, trunk = 90 }, front_feet(0.85, 0.6))
local BITTEN = with({ shift = 0.32, drop = 0.16, pitch = 5, neck = 18, trunk = 10 }, front_feet(0.5, 0))
motions.attack = keyed { { 0, STANDING }, { 0.28, CROUCHED }, { 0.5, POUNCE }, { 0.7, BITTEN }, { 1.15, STANDING } }

local ROARING = { shift = 0.08, rear = 3, neck = -8, head = -24, jaw = 44, tail = 30, trunk = 105, shut = 0.5 }
motions.roar = keyed {
  { 0, STANDING }, { 0.35, CROUCHED }, { 0.65, ROARING }, { 1, with(ROARING, { look = 22 }) },
  { 1.4, with(ROARING, { look = -22 }) }, { 1.9, STANDING },
}

motions.jump = keyed {
  { 0, STANDING }, { 0.12, CROUCHED },
  { 0.3, with({ drop = -0.4, pitch = -18, tail = 25 }, front_feet(0.6, 0.95), hind_feet(-0.5, 0.3)) },
  { 0.48, with({ drop = -0.3, pitch = 12, tail = 35 }, front_feet(0.35, 0.2), hind_feet(-0.4, 0.7)) },
  { 0.62, { drop = 0.2, pitch = 5 } }, { 0.8, STANDING },
}

local SIGN = { Left = -1, Right = 1 }

--- `wound` and `landed` are the paw's { z, y }.
local function swipe(base, side, wound, landed)
  local sign = SIGN[side]
  local raised = with(base, { rear = (base.rear or 0) + 14, yaw = 14 * sign, jaw = 20 }, paw(side, wound[1], wound[2]))
  local struck = with(base, { shift = 0.2, yaw = -16 * sign, jaw = 34 }, paw(side, landed[1], landed[2]))
  return keyed { { 0, base }, { 0.32, raised }, { 0.5, struck }, { 0.95, base } }
end

local function flinch(base, side)
  local sign = SIGN[side]
  local struck = { drop = 0.16, shift = -0.14, roll = 12 * sign, look = -45 * sign, head = -16, jaw = 26, shut = 1 }
  return keyed { { 0, base }, { 0.14, with(base, struck) }, { 0.3, with(base, struck) }, { 0.75, base } }
end

local function bite(base)
  local open = with(base, { neck = -14, head = -16, jaw = 44 })
  return keyed { { 0, base }, { 0.4, open }, { 0.62, with(base, { shift = 0.22, neck = 22 }) }, { 1.2, base } }
end

local function collapse(base)
  local reeling = with(base, { head = -25, jaw = 30, shut = 1, trunk = 60, roll = -6 })
  local buckling = { drop = 0.35, fallen = 0.12, neck = 14, shut = 1, jaw = 14 }
  local landed = with(FALLEN, { look = 28 })
  return keyed { { 0, base }, { 0.2, reeling }, { 0.55, buckling }, { 0.9, landed }, { 1.3, FALLEN } }
end

local function claw(side) return swipe(STANDING, side, { 0.5, 0.8 }, { 0.85, 0.3 }) end
local function punch(side) return swipe(UPRIGHT, side, { 0.2, 0.6 }, { 0.1, 0 }) end

motions.swipe_left, motions.swipe_right = claw("Left"), claw("Right")
motions.punch_left, motions.punch_right = punch("Left"), punch("Right")
motions.slam = keyed {
  { 0, UPRIGHT }, { 0.35, with(UPRIGHT, { rear = 80, jaw = 30 }, front_feet(0.7, 0.35)) },
  { 0.55, with(UPRIGHT, { rear = 42, jaw = 38 }, front_feet(0.2, 0.05)) }, { 1, UPRIGHT },
}
motions.hit_left, motions.hit_right = flinch(STANDING, "Left"), flinch(STANDING, "Right")
motions.upright_hit_left, motions.upright_hit_right = flinch(UPRIGHT, "Left"), flinch(UPRIGHT, "Right")
motions.bite, motions.upright_bite = bite(STANDING), bite(UPRIGHT)
motions.die, motions.upright_die = collapse(STANDING), collapse(UPRIGHT)
motions.rear_up = keyed { { 0, STANDING }, { 0.25, CROUCHED }, { 0.9, UPRIGHT } }
motions.lie_down = keyed {
  { 0, STANDING }, { 0.7, SITTING }, { 1.4, RESTING }, { 2.2, with(RESTING, { neck = 22, head = -10, shut = 0.9 }) },
}
motions.get_up = keyed {
  { 0, INJURED }, { 0.6, RESTING }, { 1.1, SITTING }, { 1.5, { tilt = 18, wag = 25 } },
  { 1.7, { tilt = -18, wag = -25 } }, { 2, STANDING },
}

return motions
