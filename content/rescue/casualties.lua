-- The casualty of each row, as it lies, is carried and rides on a stretcher.
local animal = require "art.animals.animal"
local clips = require "art.people.clips"
local deferred = require "rescue.deferred"
local emergencies = require "rescue.emergencies"
local graph = require "art.animation.graph"
local people = require "art.people"

local casualties = {}

casualties.ROWS = 20

-- How far a large animal is scaled down to fit arms and stretcher, and how far its middle lies from its rescuer.
local SPECIES = {
  bear = { fit = 0.55, reach = 1.35 }, cat = { fit = 1, reach = 0.7 }, crocodile = { fit = 0.45, reach = 1.1 },
  gazelle = { fit = 0.75, reach = 1 }, lion = { fit = 0.6, reach = 1.2 }, sheep = { fit = 0.8, reach = 1 },
  tiger = { fit = 0.6, reach = 1.2 }, zebra = { fit = 0.55, reach = 1.3 },
}
local PERSON = { fit = 1, reach = 0.72 }

local CRADLED = {
  hips = { -75, 0, 0 }, torso = { 20, 0, 0 }, head = { -20, 20, 0 },
  leg_l = { 50, 4, 0 }, leg_r = { 44, 4, 0 }, knee_l = 85, knee_r = 80, arm_l = { -50, 15, 0 }, arm_r = { 20, 0, 0 },
}
local STRAIGHT = {
  leg_l = { 0, 3, 5 }, leg_r = { 0, 3, 5 }, knee_l = 3, knee_r = 3, arm_l = { 0, 7, 0 }, arm_r = { 0, 7, 0 },
}

function casualties.build_of(row) return SPECIES[emergencies[row].species] or PERSON end

--- Lies along z round its origin. `clip` is how a person lies.
local function lying(row, clip, fitted)
  local emergency = emergencies[row]
  if emergency.species then
    local scale = fitted and SPECIES[emergency.species].fit or 1
    return animal.new { species = emergency.species, clips = { "Injured" }, scale = scale }
  end
  return people.figure(emergency.look, { position = { 0, 0, 0.3 }, anim.Animator { graph = graph.playing(clip) } })
end

function casualties.on_ground(row) return lying(row, clips.lie, false) end

function casualties.on_stretcher(row)
  return object { name = "Pose", rotation = { 0, 180, 0 }, lying(row, clips.variant("lie", { over = STRAIGHT }), true) }
end

function casualties.in_arms(row)
  return object {
    name = "Pose", position = { 0, 1.08, 0.42 }, rotation = { 0, 90, 0 },
    lying(row, clips.variant("lie", { over = CRADLED }), true),
  }
end

--- One hidden holder for each row, which the builder of that name fills. `component` goes on each.
function casualties.holders(builder, component)
  local holders = {}
  for row = 0, casualties.ROWS - 1 do
    holders[row + 1] = deferred.part("rescue.casualties", builder, row, { name = "Casualty" .. row, component })
  end
  return holders
end

return casualties
