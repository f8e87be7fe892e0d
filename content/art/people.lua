-- People: one rig in many looks. See docs/people.md.
local lists = require "art.lists"
local looks = require "art.people.looks"
local skeleton = require "art.people.skeleton"

local people = { looks = looks.names }

local GRIP = { position = { 0, -0.07, 0 }, rotation = { 90, 0, 0 } } -- forward along the fingers, up by the thumb
local OWN_FIELDS = lists.keys("attach", "material", "materials", "ragdoll")

-- The bones of a ragdoll: kilograms, and the capsule round each, with its middle so far along the bone from the joint
-- (half its length unless said). The hips, which lie across, are its top.
local LIMB_RADIUS, TRUNK_RADIUS = 0.07, 0.14
local RAGDOLL = {
  Hips = { mass = 14, radius = TRUNK_RADIUS, length = 0.32, across = true },
  Chest = { mass = 20, radius = TRUNK_RADIUS, length = 0.36, middle = 0.12, up = true },
  Head = { mass = 5, radius = 0.12, length = 0.26, middle = 0.12, up = true },
  UpperArm = { mass = 2.5, radius = LIMB_RADIUS, length = skeleton.upper_arm },
  LowerArm = { mass = 2, radius = LIMB_RADIUS, length = skeleton.forearm + 0.08 },
  UpperLeg = { mass = 8, radius = LIMB_RADIUS + 0.02, length = skeleton.thigh },
  LowerLeg = { mass = 5, radius = LIMB_RADIUS, length = skeleton.shin + skeleton.ankle_height },
}

-- The measures of the ragdoll's bone at the joint `name`, if it has one.
local function ragdoll_bone(name) return RAGDOLL[(name:gsub("^Left", ""):gsub("^Right", ""))] end

-- Held still and without collision until they are let go: a kinematic body, a capsule that is off, and a joint to the
-- bone above.
local function ragdoll_parts(name, bone)
  local sign = bone.up and 1 or -1
  return {
    physics.Body { kinematic = true, mass = bone.mass },
    physics.CapsuleCollider {
      enabled = false, radius = bone.radius, height = bone.length, axis = bone.across and "X" or "Y",
      center = { 0, bone.across and 0 or sign * (bone.middle or bone.length / 2), 0 },
    },
    name ~= "Hips" and physics.Joint { axis = { 0, sign, 0 } } or false,
  }
end

local function joint_maker(spec)
  local attached, materials = spec.attach or {}, spec.materials or {}
  return function(name, position, mesh, ...)
    local bone = spec.ragdoll and ragdoll_bone(name)
    return object {
      name = name,
      position = position,
      layer = bone and spec.ragdoll or nil,
      mesh and render.MeshRenderer { mesh = mesh, material = materials[name] or spec.material } or false,
      bone and ragdoll_parts(name, bone) or false,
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
--- attach = { [joint or grip] = objects }, a material, materials = { [joint] = material } for the parts that wear
--- another, and `ragdoll`, the name of a layer on which to put a ragdoll under its bones. The figure is the last child,
--- after those of `spec`.
function people.figure(look, spec)
  spec = spec or {}
  look = type(look) == "string" and looks.get(look) or look
  local description = lists.carry(spec, OWN_FIELDS, { name = "Figure" })
  table.move(spec, 1, #spec, 1, description)
  description[#spec + 1] = object { name = "Skeleton", scale = look.size or 1, body(joint_maker(spec), look) }
  return object(description)
end

return people
