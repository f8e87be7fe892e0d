-- The four-legged rig, built to the proportions of a species. See docs/animals.md.
local body = require "art.animals.body"
local clips = require "art.animals.clips"
local head = require "art.animals.head"
local lists = require "art.lists"
local stance = require "art.animals.stance"

local animal = {}

local CLIP_FADE = 0.15
local ANIMAL_KEYS = lists.keys("species", "clips", "graph")

--- What all animals of a species share.
local breed = lists.memoised(function(name)
  local species = require("art.animals.species." .. name)
  local measures = body.measures(species)
  return { species = species, measures = measures, body = body.meshes(species, measures), head = head.meshes(species) }
end)

local function joint(name, position, mesh, ...)
  return object { name = name, position = position, mesh and render.MeshRenderer { mesh = mesh } or false, ... }
end

local function head_joint(kind)
  local species, meshes, trunk = kind.species, kind.head, kind.species.trunk
  local skull = joint("Skull", nil, meshes.skull,
    joint("Jaw", head.jaw_position(species), meshes.jaw),
    joint("Eyes", { 0, species.eyes.at[2], 0 }, meshes.eyes),
    trunk and joint("Trunk", trunk.at, trunk.mesh, joint("TrunkTip", trunk.tip_at, trunk.tip_mesh)) or false)
  skull.scale, skull.rotation = species.head.size, { species.head.tilt, 0, 0 }
  return joint("Head", kind.measures.head, nil, skull)
end

local function leg_joints(kind)
  local m, meshes, legs = kind.measures, kind.body, {}
  for index, leg in ipairs(stance.legs) do
    local foot = joint(leg.name .. "Foot", { 0, -m.shin, 0 }, meshes.foot)
    local socket = { leg.x * m.socket[1], m.socket[2], leg.z * m.socket[3] }
    legs[index] = joint(leg.name .. "Leg", socket, meshes[leg.girdle],
      joint(leg.name .. "Shin", { 0, -m.thigh, 0 }, meshes.shin, foot))
  end
  return legs
end

--- The joints of an animal, without anything that animates them.
function animal.rig(species)
  local kind = breed(species)
  local m, meshes = kind.measures, kind.body
  return joint("Body", { 0, m.height, 0 }, meshes.torso,
    joint("Neck", m.neck, meshes.neck, head_joint(kind)),
    joint("Tail", m.tail, meshes.tail, joint("TailTip", m.tail_tip, meshes.tail_tip)),
    leg_joints(kind))
end

animal.clip = lists.memoised(function(species, name)
  return clips.new(name, breed(species).species, breed(species).measures)
end)

--- The metres a second at which the feet of a gait do not slide.
function animal.speed(species, gait) return clips.ground_speed(gait, breed(species).measures) end

--- An object with the rig of `species` and a player of the `clips` named, of which the first plays when it is shown.
--- With `graph` it gets an animator instead. All other keys and the list part are the object's own.
function animal.new(description)
  local species, played = description.species, {}
  for index, name in ipairs(description.clips or { "Idle" }) do played[index] = animal.clip(species, name) end
  local performer = description.graph and anim.Animator { graph = description.graph }
    or anim.ClipPlayer { clips = played, fade = CLIP_FADE }
  local own = { name = species, performer, animal.rig(species), table.unpack(description) }
  return object(lists.carry(description, ANIMAL_KEYS, own))
end

return animal
