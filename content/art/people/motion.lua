-- Clips for the human rig, from keys whose poses are in the terms of art.people.pose.
local clip = require "art.animation.clip"
local pose = require "art.people.pose"
local spatial = require "art.animation.spatial"

local motion = {}

local LEG_JOINTS = { "UpperLeg", "LowerLeg", "Foot" }
local LEG_KEY_SECONDS = 0.07 -- placed feet are solved again this often between two keys, so that they stay put
local MAX_LEG_KEYS = 6
local EASES = {
  linear = function(t) return t end,
  smooth = function(t) return t * t * (3 - 2 * t) end,
  ["in"] = function(t) return t * t end,
  out = function(t) return t * (2 - t) end,
}

local function legs_between(a, b, foot, fraction)
  local a_at, a_hips = pose.hips(a)
  local b_at, b_hips = pose.hips(b)
  return {
    at = spatial.mix(a_at, b_at, fraction),
    hips = spatial.mix(a_hips, b_hips, fraction),
    [foot] = spatial.mix(a[foot], b[foot], fraction),
  }
end

local function add_leg_tracks(tracks, keys, side)
  local foot, joint_keys = "foot_" .. side, { {}, {}, {} }
  local function add(time, p, ease)
    for joint, rotation in ipairs { pose.leg(p, side) } do
      table.insert(joint_keys[joint], { time, rotation, ease })
    end
  end
  for i, key in ipairs(keys) do
    local before, ease = keys[i - 1], key[3]
    if before and before[2][foot] and key[2][foot] and EASES[ease] then
      local span = key[1] - before[1]
      local steps = math.min(math.ceil(span / LEG_KEY_SECONDS), MAX_LEG_KEYS)
      for step = 1, steps - 1 do
        local between = legs_between(before[2], key[2], foot, EASES[ease](step / steps))
        add(before[1] + span * step / steps, between, "linear")
      end
      ease = "linear"
    end
    add(key[1], key[2], ease)
  end
  for joint, name in ipairs(LEG_JOINTS) do
    tracks[pose.SIDES[side].name .. name .. ":orientation"] = joint_keys[joint]
  end
end

-- Fields of a variant that leave every pose of its clip as it was, so that it can share the poses solved for another.
local POSE_FREE = { name = true, events = true, move = true, turn = true, tracks = true }

-- The keys of a description with their poses turned into joint rotations, and the tracks of the legs.
local function solve(description)
  if description.pose then
    description = clip.sampled(description)
  end
  local build = description.mirror and pose.mirror or pose.new
  local keys = clip.keys(description)
  local solved = { description = description, keys = {}, legs = {} }
  for i, key in ipairs(keys) do
    key[2] = build(key[2], description.over or {})
    solved.keys[i] = { key[1], pose.upper_joints(key[2]), key[3] }
  end
  add_leg_tracks(solved.legs, keys, "l")
  add_leg_tracks(solved.legs, keys, "r")
  return solved
end

-- The clip of solved poses with the fields of `description`.
local function from_solved(solved, description)
  local result = clip.with(description, { tracks = clip.with(description.tracks or {}, solved.legs) })
  for i, key in ipairs(solved.keys) do
    result[i] = key
  end
  return clip.new(result)
end

--- As clip.new, or as clip.cycle when there is a pose function. More fields: mirror (exchanges left and right) and
--- over (a pose laid over every key, such as arms that carry something).
function motion.new(description)
  local solved = solve(description)
  return from_solved(solved, solved.description)
end

--- A table of clips from a table of descriptions. Each is built when first asked for and named after its key.
--- `library.variant(name, changes)` builds one with other fields: its name, events, move, mirror, over or loop.
--- Variants that keep the poses share those solved for another clip of their name, while that is still held.
function motion.collect(descriptions)
  local library, solved = { names = clip.sorted_keys(descriptions) }, setmetatable({}, { __mode = "v" })
  function library.variant(name, changes)
    local described = assert(descriptions[name], "no clip named '" .. tostring(name) .. "'")
    local description = clip.with({ name = name }, described)
    for field in pairs(changes) do
      if not POSE_FREE[field] then
        return motion.new(clip.with(description, changes))
      end
    end
    local poses = solved[name] or solve(description)
    solved[name] = poses
    return from_solved(poses, clip.with(poses.description, changes))
  end
  return setmetatable(library, {
    __index = function(_, name)
      library[name] = library.variant(name, {})
      return library[name]
    end,
  })
end

return motion
