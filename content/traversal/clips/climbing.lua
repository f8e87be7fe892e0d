-- On a wall: hanging, the four ways of moving, and getting on, off and over the top.
local clip = require "art.animation.clip"
local measures = require "traversal.measures"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local wave = clip.wave
local WRIST_Z = measures.wall - 0.06
local FOOT_Z = measures.wall - 0.2
local CYCLE = 0.52 -- seconds for a reach with each hand

local function hand(out, height, off_wall) return { out, height, WRIST_Z - (off_wall or 0), 35 } end
local function foot(out, height, off_wall) return { out, height, FOOT_Z - (off_wall or 0), 20, 50 } end

local hang = pose {
  at = { 0, -0.03, -0.02 }, hips = { 6, 0, 0 }, torso = { 4, 0, 0 }, head = { -24, 0, 0 },
  hand_l = hand(0.3, 1.66), hand_r = hand(0.28, 1.8), foot_l = foot(0.27, 0.42), foot_r = foot(0.24, 0.18),
}

-- A limb holds for half of the cycle, sliding back past the body from 1 to -1, then lifts and reaches ahead again.
-- Gives that place and how far it is lifted, 0..1.
local function stroke(phase)
  phase = phase % 1
  if phase < 0.5 then return 1 - 4 * phase, 0 end
  local swing = 2 * phase - 1
  return -math.cos(swing * math.pi), math.sin(swing * math.pi)
end

-- Opposite hand and foot move together, by `right` and `up` metres either way from their middle places.
local function crawl(right, up, head)
  local function limbs(phase, side)
    local place, lift = stroke(phase)
    local sideways, rise = place * right * side, place * up
    return hand(0.31 + sideways, 1.62 + rise, 0.1 * lift), foot(0.28 - sideways, 0.38 + rise, 0.12 * lift)
  end
  return {
    length = CYCLE, samples = 12, move = { 4 * right, 4 * up, 0 },
    pose = function(phase)
      local hand_r, foot_l = limbs(phase, 1)
      local hand_l, foot_r = limbs(phase + 0.5, -1)
      local sway = wave(phase, 0.25)
      return pose(hang, {
        at = { 0.04 * sway, -0.02, -0.02 }, hips = { 6, 0, -5 * sway }, torso = { 5, 0, 11 * sway }, head = head,
        hand_l = hand_l, hand_r = hand_r, foot_l = foot_l, foot_r = foot_r,
      })
    end,
  }
end

local coiled = pose(hang, {
  at = { 0, -0.2, -0.12 }, hips = { 14, 0, 0 }, hand_l = hand(0.3, 1.58), hand_r = hand(0.28, 1.62),
  foot_l = foot(0.25, 0.36), foot_r = foot(0.25, 0.3),
})
local leaping = pose(hang, {
  at = { 0, 0.05, -0.14 }, torso = { -6, 0, 0 }, head = { -32, 0, 0 },
  hand_l = hand(0.42, 1.86, 0.22), hand_r = hand(0.4, 1.92, 0.2),
  foot_l = foot(0.2, 0.2, 0.3), foot_r = foot(0.16, 0.08, 0.36),
})
local reaching = pose(hang, { hand_l = hand(0.26, 1.78), hand_r = hand(0.26, 1.8) })
local pressing = pose(hang, {
  hips = { 18, 0, 0 }, torso = { 22, 0, 0 }, hand_l = { 0.3, 1.04, 0.46, 30 }, hand_r = { 0.3, 1.04, 0.46, 30 },
  foot_l = foot(0.26, 0.45, 0.05), foot_r = foot(0.16, 0.05, 0.2),
})
local vaulting = pose(stances.crouch, {
  at = { 0, -0.36, -0.1 }, hips = { 42, 0, 0 }, torso = { 28, 0, 0 }, hands = { 0.34, 0.45, 0.28 },
  foot_l = { 0.2, 0.24, 0.2, 0, 20 }, foot_r = { 0.16, 0.1, -0.3, 40, 10 },
})

return {
  hang = {
    length = 2, samples = 8,
    pose = function(phase)
      return pose(hang, { at = { 0, -0.03 + 0.012 * wave(phase), -0.02 }, head = { -20, 14 * wave(phase, 0.2), 0 } })
    end,
  },
  climb_up = crawl(0, 0.28, { -36, 0, 0 }),
  climb_down = crawl(0, -0.26, { 22, 30, 0 }),
  climb_right = crawl(0.19, 0, { -8, 48, 0 }),
  climb_left = crawl(-0.19, 0, { -8, -48, 0 }),

  mount = {
    { 0, pose(stances.stand, { at = { 0, -0.14, -0.05 }, hands = hand(0.28, 1.45, 0.06) }) },
    { 0.2, reaching, "out" },
    { 0.36, hang },
    move = { { 0, { 0, 0, 0 } }, { 0.1, { 0, 0, 0 } }, { 0.3, { 0, 0.35, 0 }, "out" } },
  },
  catch = { { 0, leaping }, { 0.18, coiled, "out" }, { 0.42, hang } },
  leap = { { 0, hang }, { 0.16, coiled }, { 0.32, leaping, "out" }, { 0.5, coiled }, { 0.7, hang } },
  -- Lifts the body by the height of the hands and carries it past the edge before nine tenths have played.
  vault = {
    { 0, reaching }, { 0.1, coiled }, { 0.32, pressing }, { 0.5, vaulting }, { 0.62, stances.crouch },
    { 0.8, stances.stand },
    move = {
      { 0, { 0, 0, 0 } }, { 0.1, { 0, 0.14, 0 }, "linear" }, { 0.32, { 0, 0.78, 0 }, "linear" },
      { 0.5, { 0, 1.55, 0.4 }, "linear" }, { 0.6, { 0, measures.height, 0.78 }, "linear" },
      { 0.7, { 0, measures.height, 0.98 }, "out" },
    },
  },
  step_off = { { 0, stances.crouch }, { 0.3, stances.stand } },
  drop_off = { { 0, leaping }, { 0.3, stances.airborne } },
}
