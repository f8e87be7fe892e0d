-- People: one rig in many looks. See docs/people.md.
local lists = require "art.lists"
local looks = require "art.people.looks"
local skeleton = require "art.people.skeleton"

local people = { looks = looks.names }

local GRIP = { position = { 0, -0.07, 0 }, rotation = { 90, 0, 0 } } -- forward along the fingers, up by the thumb
local OWN_FIELDS = lists.keys("attach", "material")

local function joint_maker(spec)
  local attached = spec.attach or {}
  return function(name, position, mesh, ...)
    return object {
      name = name,
      position = position,
      mesh and render.MeshRenderer { mesh = mesh, material = spec.material } or false,
      { ... },
      attached[name] or false,
    }
  end
end

local function arm(joint, look, side, sign)
  local grip = joint(side .. "Grip", GRIP.position)
  grip.rotation = GRIP.rotation
  local shoulder = { sign * (look.shoulders or skeleton.shoulder[1]), skeleton.shoulder[2], 0 }
  local hand = joint(side .. "Hand", { 0, -skeleton.forearm, 0 }, look.hand, grip)
  local forearm = joint(side .. "LowerArm", { 0, -skeleton.upper_arm, 0 }, look.forearm, hand)
  return joint(side .. "UpperArm", shoulder, look.upper_arm, forearm)
end

local function leg(joint, look, side, sign)
  local socket = { sign * (look.stance or skeleton.leg_socket[1]), skeleton.leg_socket[2], 0 }
  local foot = joint(side .. "Foot", { 0, -skeleton.shin, 0 }, look.foot)
  local shin = joint(side .. "LowerLeg", { 0, -skeleton.thigh, 0 }, look.shin, foot)
  return joint(side .. "UpperLeg", socket, look.thigh, shin)
end

local function body(joint, look)
  local head = joint("Head", { 0, skeleton.neck, 0 }, look.head)
  local arms = { arm(joint, look, "Left", -1), arm(joint, look, "Right", 1) }
  local chest = joint("Chest", { 0, skeleton.chest, 0 }, look.chest, head, arms)
  local spine = joint("Spine", { 0, skeleton.spine, 0 }, look.waist, chest)
  local legs = { leg(joint, look, "Left", -1), leg(joint, look, "Right", 1) }
  return joint("Hips", { 0, skeleton.hips_height, 0 }, look.hips, spine, legs)
end

--- An object that shows a person standing on its origin and facing +z. The look is a name from `people.looks`, or
--- what art.people.person, robot or spider made. `spec` is the object's own description, and may also have
--- attach = { [joint or grip] = objects } and a material. The figure is the last child, after those of `spec`.
function people.figure(look, spec)
  spec = spec or {}
  look = type(look) == "string" and looks.get(look) or look
  local description = lists.carry(spec, OWN_FIELDS, { name = "Figure" })
  table.move(spec, 1, #spec, 1, description)
  description[#spec + 1] = object { name = "Skeleton", scale = look.size or 1, body(joint_maker(spec), look) }
  return object(description)
end

return people
