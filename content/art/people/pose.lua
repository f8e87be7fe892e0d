-- Poses of the human rig in plain terms, and the joint rotations they stand for. The terms are listed in
-- docs/people.md. Sideways values point away from the body's middle, so the same numbers suit either side.
local skeleton = require "art.people.skeleton"
local spatial = require "art.animation.spatial"

local euler, compose, inverse, rotate = spatial.euler, spatial.compose, spatial.inverse, spatial.rotate

local pose = {}

local SIDES = { l = { name = "Left", sign = -1 }, r = { name = "Right", sign = 1 } }
local TRUNK = { at = 3, hips = 3, torso = 3, head = 3 } -- how many numbers each term has
local LIMBS = { arm = 3, elbow = 1, wrist = 3, hand = 4, leg = 3, knee = 1, ankle = 1, foot = 5 }
local PAIRS = {
  arms = "arm", elbows = "elbow", wrists = "wrist", hands = "hand",
  legs = "leg", knees = "knee", ankles = "ankle", feet = "foot",
}
-- A limb is given by its angles or by a place to reach: naming the angles drops the place.
local PLACE_OF = { arm = "hand", leg = "foot" }
local ELBOW_SWIVEL = 25
local KNEE_FOLLOWS_FOOT = 0.7 -- how much of the turn from the hips to a placed foot the knee shares
local ZERO = { 0, 0, 0 }

local function padded(value, count)
  local given, result = type(value) == "table" and value or { value }, {}
  for i = 1, count do
    result[i] = given[i] or 0
  end
  return result
end

-- Each limb term on each side by its key, such as arm_l: the term, the key, the other side's key, and for an arm or
-- a leg the place that naming its angles drops.
local LIMB_KEYS = {}
for term in pairs(LIMBS) do
  for side in pairs(SIDES) do
    local other = side == "l" and "r" or "l"
    LIMB_KEYS[term .. "_" .. side] = {
      term = term, key = term .. "_" .. side, mirrored = term .. "_" .. other,
      place = PLACE_OF[term] and PLACE_OF[term] .. "_" .. side, is_place = term == "hand" or term == "foot",
    }
  end
end
-- Both sides' limbs by the plural term.
local PAIR_LIMBS = {}
for plural, term in pairs(PAIRS) do
  PAIR_LIMBS[plural] = { LIMB_KEYS[term .. "_l"], LIMB_KEYS[term .. "_r"] }
end

local function set_limb(result, limb, value)
  result[limb.key] = padded(value, LIMBS[limb.term])
  if limb.place then
    result[limb.place] = nil
  end
end

-- Both sides first, so that a term for one side overrides them; then places, so that they override angles.
local function lay_over(result, layer)
  local keys = {}
  for key in pairs(layer) do
    keys[#keys + 1] = key
  end
  for _, key in ipairs(keys) do
    local both = PAIR_LIMBS[key]
    if both then
      set_limb(result, both[1], layer[key])
      set_limb(result, both[2], layer[key])
    end
  end
  local places = {}
  for _, key in ipairs(keys) do
    local limb = LIMB_KEYS[key]
    if TRUNK[key] then
      result[key] = padded(layer[key], TRUNK[key])
    elseif limb and limb.is_place then
      places[#places + 1] = limb
    elseif limb then
      set_limb(result, limb, layer[key])
    else
      assert(PAIR_LIMBS[key], "unknown pose term '" .. key .. "'")
    end
  end
  for _, limb in ipairs(places) do
    result[limb.key] = padded(layer[limb.key], LIMBS[limb.term])
  end
end

--- One pose from several, each laid over those before it.
function pose.new(...)
  local result = {}
  for _, layer in ipairs { ... } do
    lay_over(result, layer)
  end
  return result
end

--- The same pose with left and right exchanged.
function pose.mirror(...)
  local result = {}
  for key, value in pairs(pose.new(...)) do
    if key == "at" then
      result.at = { -value[1], value[2], value[3] }
    elseif TRUNK[key] then
      result[key] = { value[1], -value[2], -value[3] }
    else
      result[LIMB_KEYS[key].mirrored] = value
    end
  end
  return result
end

--- The hips' offset from their rest place, and their angles.
function pose.hips(p)
  return p.at or ZERO, p.hips or ZERO
end

local function hips_frame(p)
  local at, angles = pose.hips(p)
  return { at[1], skeleton.hips_height + at[2], at[3] }, euler(table.unpack(angles))
end

local function swing(angles, sign)
  angles = angles or ZERO
  return euler(-angles[1], sign * angles[3], sign * angles[2])
end

local function hinge(angle, fold)
  return euler(angle and fold * angle[1] or 0, 0, 0)
end

-- Where a point lies as seen from a socket on a part of the body.
local function from_socket(point, origin, rotation, socket, sign)
  local in_part = rotate(inverse(rotation), spatial.subtract(point, origin))
  return spatial.subtract(in_part, { sign * socket[1], socket[2], socket[3] })
end

--- The rotations of the thigh, shin and foot on side "l" or "r".
function pose.leg(p, side)
  local sign, foot = SIDES[side].sign, p["foot_" .. side]
  if not foot then
    return swing(p["leg_" .. side], sign), hinge(p["knee_" .. side], 1), hinge(p["ankle_" .. side], 1)
  end
  -- A tilted foot rolls over its toe or its heel, which stays where the flat foot had it.
  local tilt, splay = foot[4], sign * foot[5]
  local pivot = tilt > 0 and skeleton.toe or -skeleton.heel
  local sole = euler(tilt, splay, 0)
  local contact = spatial.add({ sign * foot[1], foot[2], foot[3] }, rotate(euler(0, splay, 0), { 0, 0, pivot }))
  local ankle = spatial.add(contact, rotate(sole, { 0, skeleton.ankle_height, -pivot }))
  local origin, hips = hips_frame(p)
  local point = from_socket(ankle, origin, hips, skeleton.leg_socket, sign)
  local swivel = (splay - (p.hips or ZERO)[2]) * KNEE_FOLLOWS_FOOT
  local thigh, shin = spatial.reach(point, skeleton.thigh, skeleton.shin, 1, swivel)
  return thigh, shin, compose(inverse(compose(hips, compose(thigh, shin))), sole)
end

local function arm(p, side, half_torso)
  local sign, hand = SIDES[side].sign, p["hand_" .. side]
  if not hand then
    return swing(p["arm_" .. side], sign), hinge(p["elbow_" .. side], -1)
  end
  local origin, hips = hips_frame(p)
  local spine = compose(hips, half_torso)
  origin = spatial.add(origin, rotate(hips, { 0, skeleton.spine, 0 }))
  origin = spatial.add(origin, rotate(spine, { 0, skeleton.chest, 0 }))
  local wrist = { sign * hand[1], hand[2], hand[3] }
  local point = from_socket(wrist, origin, compose(spine, half_torso), skeleton.shoulder, sign)
  return spatial.reach(point, skeleton.upper_arm, skeleton.forearm, -1, -sign * (ELBOW_SWIVEL + hand[4]))
end

--- Everything but the legs, as a pose that art.animation.clip understands.
function pose.upper_joints(p)
  local torso, at, hips = p.torso or ZERO, pose.hips(p)
  local half_torso = euler(torso[1] / 2, torso[2] / 2, torso[3] / 2)
  local joints = {
    ["Hips:offset"] = at,
    ["Hips"] = hips,
    ["Spine:orientation"] = half_torso,
    ["Chest:orientation"] = half_torso,
    ["Head:orientation"] = euler(table.unpack(p.head or ZERO)),
  }
  for side, limb in pairs(SIDES) do
    local upper, lower = arm(p, side, half_torso)
    joints[limb.name .. "UpperArm:orientation"] = upper
    joints[limb.name .. "LowerArm:orientation"] = lower
    joints[limb.name .. "Hand:orientation"] = swing(p["wrist_" .. side], limb.sign)
  end
  return joints
end

pose.SIDES = SIDES

return pose
