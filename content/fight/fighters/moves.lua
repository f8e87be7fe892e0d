-- The fighters' own clips. None travels: their bodies are moved by velocity.

local motion = require "art.people.motion"
local poses = require "art.people.pose"
local stances = require "art.people.stances"

local pose = poses.new
local guard, crouch, airborne, on_back = stances.guard, stances.crouch, stances.airborne, stances.on_back

local sunk = pose(guard, { at = { 0, -0.3, 0 }, torso = { 22, 25, 0 }, hand_r = { 0.3, 0.8, 0.05 } })
local uppercut = pose(guard, {
  at = { 0, 0, 0.2 }, hips = { -4, -20, 0 }, torso = { -12, -25, 0 }, head = { -10, 35, 0 },
  foot_r = { 0.18, 0, -0.2, 50, 20 }, hand_r = { 0.02, 1.95, 0.6 }, hand_l = { 0.25, 1.1, 0.2 },
})
local flying_kick = pose(airborne, {
  hips = { -30, -20, 0 }, torso = { 22, 15, 0 }, leg_r = { 62, 4, 0 }, knee_r = 0, leg_l = { 25, 10, 0 }, knee_l = 115,
})
local tucked = pose(airborne, { torso = 30, legs = { 95, 8, 0 }, knees = 120, arms = { 60, 15, 0 }, elbows = 80 })
local overhead = pose(guard, { torso = { -18, 10, 0 }, head = { 8, -25, 0 }, hands = { 0.1, 2, -0.05 } })
local slammed = pose(crouch, { at = { 0, -0.5, 0.1 }, torso = { 42, 0, 0 }, hands = { 0.1, 0.25, 0.75 } })
local wound_back = pose(guard, { torso = { -8, 40, 0 }, head = { 0, -55, 0 }, hand_r = { 0.35, 1.75, -0.3 } })
local followed = pose(guard, {
  at = { 0, -0.16, 0.2 }, hips = { 10, -15, 0 }, torso = { 20, -30, 0 }, head = { -18, 40, 0 },
  hand_r = { 0, 1.15, 0.95 }, hand_l = { 0.3, 1.05, 0.1 },
})
local pointing = pose(followed, { torso = { 6, -30, 0 }, head = { -6, 42, 0 }, hand_r = { 0.02, 1.4, 1 } })
local hauled = pose(guard, { at = { 0, -0.2, -0.22 }, torso = { -22, 25, 0 }, hands = { 0.1, 1.05, -0.05 } })
local arms_wide = pose(guard, { torso = { -14, -22, 0 }, head = { 8, 0, 0 }, hands = { 0.75, 1.4, -0.1 } })
local clapped = pose(guard, { at = { 0, -0.16, 0.15 }, torso = { 14, -22, 0 }, head = -10, hands = { 0.04, 1.3, 0.8 } })
local knee_up = pose(guard, { at = { 0, 0, 0 }, foot_r = { 0.14, 0.65, 0.4, 0, 0 } })
local stamped = pose(guard, { at = { 0, -0.22, 0.22 }, torso = 24, foot_r = { 0.14, 0.05, 0.8, 0, 0 } })
local thrown = pose(airborne, {
  at = { 0, -0.25, -0.15 }, hips = -55, torso = 15, legs = { 35, 10, 0 }, knees = 35, arms = { 70, 40, 0 }, elbows = 20,
})
local jolted = pose(on_back, { torso = 28, head = 20, legs = { 35, 10, 0 }, knees = 30 })
local bound = pose(stances.stand, { arms = { 0, 2, 0 }, elbows = 5, feet = { 0.07, 0, 0 } })

local function whirling(turned)
  return pose(airborne, {
    at = { 0, 0.12, 0 }, hips = { -12, turned, 0 }, leg_r = { 80, 25, 0 }, knee_r = 4, leg_l = { 5, 5, 0 }, knee_l = 50,
  })
end

-- The last key of a full turn looks like the first key of the clip.
local function turned_guard(turns) return pose(guard, { hips = { 4, 25 - 360 * turns, 0 } }) end

local function flip(direction)
  local function at(share, height) return pose(tucked, { at = { 0, height, 0 }, hips = direction * 360 * share }) end
  return {
    { 0, crouch }, { 0.14, at(0.25, 0.2), "linear" }, { 0.3, at(0.7, 0.2), "linear" },
    { 0.45, pose(crouch, { hips = 25 + direction * 360 }), "out" },
  }
end

local function sidestep(lean)
  local ducked = pose(crouch, { torso = { 20, 0, lean } })
  return { { 0, guard }, { 0.12, ducked, "out" }, { 0.32, ducked }, { 0.45, guard } }
end

local function struggle()
  local keys = { { 0, bound } }
  for beat = 1, 8 do
    keys[beat + 1] = { beat * 0.35, pose(bound, { torso = { 4, beat % 2 == 0 and 22 or -22, 0 } }) }
  end
  return keys
end

local function blow(wind_up, strike, lands_at)
  return { { 0, guard }, { lands_at - 0.1, wind_up }, { lands_at, strike, "in" }, { lands_at + 0.12, strike },
    { lands_at + 0.36, guard } }
end

return motion.collect {
  uppercut = blow(sunk, uppercut, 0.24),
  swing = blow(wound_back, followed, 0.26),
  stamp = blow(knee_up, stamped, 0.28),
  pound = blow(overhead, slammed, 0.3),
  slam = blow(overhead, slammed, 0.6),
  clap = blow(arms_wide, clapped, 0.45),
  heave = blow(slammed, overhead, 0.45),
  lob = blow(wound_back, followed, 0.7),
  cast = blow(wound_back, pointing, 0.18),
  whirl = { { 0, guard }, { 0.12, sunk }, { 0.3, whirling(-180), "linear" }, { 0.44, whirling(-340), "linear" },
    { 0.62, turned_guard(1) } },
  cyclone = { { 0, guard }, { 0.12, sunk }, { 0.25, whirling(-30), "linear" }, { 0.85, whirling(-700), "linear" },
    { 1.05, turned_guard(2) } },
  flying_kick = { { 0, tucked }, { 0.1, flying_kick, "out" }, { 0.45, flying_kick } },
  haul = { { 0, pointing }, { 0.25, hauled, "out" }, { 0.5, hauled }, { 0.7, guard } },
  volley = { { 0, guard }, { 0.2, poses.mirror(pointing), "in" }, { 0.32, guard }, { 0.45, pointing, "in" },
    { 0.6, pointing }, { 0.85, guard } },
  hurl = {
    { 0, guard }, { 0.3, slammed }, { 0.65, overhead }, { 0.8, overhead }, { 0.92, clapped, "in" }, { 1.2, guard },
  },
  rise_and_fall = { { 0, guard }, { 0.15, sunk }, { 0.28, uppercut, "in" },
    { 0.6, pose(tucked, { at = { 0, 1.1, 0.2 }, arms = { 170, 10, 0 }, elbows = 20 }), "out" },
    { 0.8, slammed, "in" }, { 1.15, guard } },
  pick_up = { { 0, guard }, { 0.18, slammed }, { 0.36, guard } },
  back_flip = flip(-1),
  roll = flip(1),
  duck_left = sidestep(30),
  duck_right = sidestep(-30),
  thrown_up = { { 0, guard }, { 0.14, thrown, "out" } },
  coming_down = { { 0, thrown }, { 0.3, pose(thrown, { at = { 0, -0.6, -0.3 }, hips = -82 }) } },
  landed = { { 0, jolted }, { 0.25, on_back } },
  tossed = { { 0, guard }, { 0.15, thrown, "out" }, { 0.6, jolted }, { 0.85, on_back } },
  dragged = { { 0, guard }, { 0.12, pose(airborne, { hips = 35, arms = { -40, 30, 0 } }) }, { 0.7, guard } },
  struggle = struggle(),
}
