-- Turns a stance, which any species can take, into the joint angles of one species, with its feet on the ground.
--
-- A stance is a table of numbers that are 0 when left out. Distances are in leg lengths and angles in degrees:
--   drop, shift              the body lower, and farther forward
--   pitch, yaw, roll         the body about its middle;  rear: up about its hips
--   sit, lie, fallen         0 to 1: on its haunches, on its belly, on its side
--   neck, head, look, tilt   nodding down; turning right; the head on one side
--   graze                    0 to 1: the mouth on the ground
--   jaw, trunk, tail, wag    open; raised; raised; to the side
--   shut                     0 to 1: the eyes
--   FrontLeft_z, _y, ...     a foot ahead of, and above, its place
--   Front_loose, Hind_loose  0 to 1: those feet go with the body instead of keeping to the ground
local spatial = require "art.animation.spatial"

local stance = {}

stance.legs = {
  { name = "FrontLeft", girdle = "Front", x = -1, z = 1 }, { name = "FrontRight", girdle = "Front", x = 1, z = 1 },
  { name = "HindLeft", girdle = "Hind", x = -1, z = -1 }, { name = "HindRight", girdle = "Hind", x = 1, z = -1 },
}

local AT_EASE = 0.03 -- the least drop, which keeps the knees from locking
local FALLEN_ROLL = 86
local GRAZER_GAPE = 0.4
local SHUT_EYE = 0.1
local zero_when_absent = { __index = function() return 0 end }

local function asin(value) return math.deg(math.asin(math.max(-1, math.min(1, value)))) end

local function angle_opposite(far, a, b) return 90 - asin((a * a + b * b - far * far) / (2 * a * b)) end

--- The body's place and pitch.
local function carriage(s, species, m)
  local torso, span = species.torso, m.socket[3]
  local seated = s.sit * math.min(42, asin((m.leg - torso.height * 0.3) / (2 * span)))
  local y = m.height - (AT_EASE + s.drop) * m.leg
  y = y + (torso.height * 0.5 - y) * s.lie
  y = y + (torso.width * 0.52 - y) * s.fallen
  y = y + span * (math.sin(math.rad(s.rear)) - math.sin(math.rad(seated)))
  local z = s.shift * m.leg + span * (math.cos(math.rad(s.rear)) - math.cos(math.rad(seated)))
  return { 0, y, z }, s.pitch - s.rear - seated
end

local function pose_leg(pose, leg, s, m, position, pitch)
  local socket = { leg.x * m.socket[1], m.socket[2], leg.z * m.socket[3] }
  local ahead, up, loose = s[leg.name .. "_z"] * m.leg, s[leg.name .. "_y"] * m.leg, s[leg.girdle .. "_loose"]
  local rolled = socket[1] * math.sin(math.rad(s.roll))
  local on_ground = spatial.subtract({ socket[1], m.ankle + up - rolled, socket[3] + ahead }, position)
  local planted = spatial.subtract(spatial.rotate(spatial.euler(-pitch, 0, 0), on_ground), socket)
  local foot = spatial.mix(planted, { 0, m.ankle - m.leg + up, ahead }, loose)
  local distance = math.max(math.sqrt(foot[2] * foot[2] + foot[3] * foot[3]), 0.01)
  -- Elbows and hocks point backwards, but the knees of a hoofed foreleg forwards.
  local fold = leg.girdle == "Front" and m.hoofed and 1 or -1
  local thigh = math.deg(math.atan(-foot[3], -foot[2])) - fold * angle_opposite(m.shin, m.thigh, distance)
  local shin = fold * (180 - angle_opposite(distance, m.thigh, m.shin))
  local level = math.max(0, 1 - math.max(loose, up / m.leg * 4))
  local sag = leg.x > 0 and -24 * s.fallen or 0
  pose[leg.name .. "Leg"] = { thigh, 0, sag - s.roll * (1 - loose) }
  pose[leg.name .. "Shin"] = { shin, 0, 0 }
  pose[leg.name .. "Foot"] = { -(pitch + thigh + shin) * level + 15 * (1 - level), 0, 0 }
end

--- How far the neck and the head bend to bring the mouth down to the ground.
local function grazing(species, m, position, pitch)
  local face = species.head.grazing or 62
  local below = species.trunk and 1.15 or 0.2 -- what hangs under the head, in its own widths
  local mouth = species.head.size * ((0.6 + species.muzzle.length) * math.sin(math.rad(face)) + below)
  local shoulders = position[2] + m.neck[2] - m.neck[3] * math.sin(math.rad(pitch))
  local dip = math.min(asin((shoulders - mouth) / species.neck.length), face)
  local neck = species.neck.lift + dip - pitch
  return neck, face - neck - pitch - species.head.tilt
end

function stance.solve(values, species, m)
  local s = setmetatable(values, zero_when_absent)
  local position, pitch = carriage(s, species, m)
  local graze_neck, graze_head = grazing(species, m, position, pitch)
  -- The head stays level as the body rears or sits, and a long neck stretches out on the ground.
  local upright = (s.pitch - pitch) * 0.45
  local stretch = species.neck.lift * 0.5 * s.fallen
  local swish = s.wag * (species.tail.wag or 1)
  local tail_up = s.tail * (species.tail.rise or 1) + upright * 1.6
  local pose = {
    Body = { pitch, s.yaw, s.roll + FALLEN_ROLL * s.fallen },
    ["Body:offset"] = { 0, position[2] - m.height, position[3] },
    Neck = { s.neck + upright + stretch + graze_neck * s.graze, s.look / 2, 0 },
    Head = { s.head + upright - stretch + graze_head * s.graze, s.look / 2, s.tilt },
    Jaw = { s.jaw * (m.hoofed and GRAZER_GAPE or 1), 0, 0 },
    ["Eyes:scale"] = { 1, 1 - (1 - SHUT_EYE) * s.shut, 1 },
    Tail = { tail_up, swish, 0 },
    TailTip = { tail_up * 0.4, swish, 0 },
  }
  if species.trunk then
    pose.Trunk, pose.TrunkTip = { -s.trunk, 0, s.wag * 0.3 }, { -s.trunk * 0.8, 0, s.wag * 0.4 }
  end
  for _, leg in ipairs(stance.legs) do pose_leg(pose, leg, s, m, position, pitch) end
  return pose
end

return stance
