-- The ways of getting about, as stances over a phase from 0 to 1. A foot on the ground moves back at an even pace.
local clip = require "art.animation.clip"
local stance = require "art.animals.stance"

local gaits = {}

local wave = clip.wave

--- length: seconds of a cycle for legs of 1 m; stride: leg lengths covered on the ground; duty: the part of the cycle
--- that a foot is down; lift; lags: when each leg lands, in the order of `stance.legs`; body(phase): the rest.
local function gait(description)
  return {
    length = description.length, loop = true, samples = 16,
    pace = description.stride / description.duty / description.length,
    at = function(phase)
      local result = description.body(phase)
      for index, leg in ipairs(stance.legs) do
        local own = (phase - description.lags[index]) % 1
        local swing = math.max(0, (own - description.duty) / (1 - description.duty))
        local along = swing > 0 and -math.cos(swing * math.pi) / 2 or 0.5 - own / description.duty
        result[leg.name .. "_z"] = along * description.stride
        result[leg.name .. "_y"] = math.sin(swing * math.pi) * description.lift
      end
      return result
    end,
  }
end

gaits.walk = gait {
  length = 1.05, stride = 0.72, duty = 0.625, lift = 0.14, lags = { 0.25, 0.75, 0, 0.5 },
  body = function(phase)
    return {
      drop = 0.06 + 0.012 * wave(phase * 2), roll = 1.5 * wave(phase), neck = 8 + 3 * wave(phase * 2, 0.2),
      head = -6, wag = 10 * wave(phase, 0.2), trunk = 6 * wave(phase * 2),
    }
  end,
}

gaits.trot = gait {
  length = 0.7, stride = 0.8, duty = 0.4375, lift = 0.24, lags = { 0, 0.5, 0.5, 0 },
  body = function(phase)
    return {
      drop = 0.08 + 0.025 * wave(phase * 2, 0.15), neck = 4 * wave(phase * 2, 0.3), tail = 15,
      wag = 8 * wave(phase), trunk = 15,
    }
  end,
}

local function gallop(extra)
  return gait {
    length = 0.58, stride = 1.05, duty = 0.25, lift = 0.36, lags = { 0.4375, 0.5625, 0, 0.0625 },
    body = function(phase)
      return clip.with({
        drop = 0.12 - 0.05 * wave(phase, 0.6), pitch = 7 * wave(phase, 0.35), neck = 16 - 7 * wave(phase, 0.35),
        head = -14, jaw = 10, tail = 22 + 14 * wave(phase, 0.5), trunk = 30 + 10 * wave(phase),
      }, extra)
    end,
  }
end

gaits.run = gallop {}
gaits.charge = gallop { jaw = 34, trunk = 85, head = -22 }

gaits.swim = gait {
  length = 1.2, stride = 0.6, duty = 0.5, lift = 0.25, lags = { 0, 0.5, 0.5, 0 },
  body = function(phase)
    return {
      lie = 1, pitch = -6, yaw = 4 * wave(phase), look = -8 * wave(phase), head = -4,
      wag = 24 * wave(phase, 0.25), trunk = 80, Front_loose = 1, Hind_loose = 1,
    }
  end,
}

return gaits
