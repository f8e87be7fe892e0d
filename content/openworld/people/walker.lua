-- The body of a person who wanders the streets.
local model = require "art.model"
local people = require "art.people"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local RADIUS, HEIGHT = 0.35, 1.8

local blob = shapes.disc { radius = RADIUS, sides = 8, at = { 0, 0.03, 0 }, color = "#1E223030" }

local capsule = physics.CapsuleCollider { radius = RADIUS, height = HEIGHT, center = { 0, HEIGHT / 2, 0 } }

--- A template of that look. Options: name and attach; the list part holds further parts, among them whatever gives the
--- animator its graph. The second child holds the ragdoll that falls when he is run over.
return function(look, spec)
  return template {
    name = spec.name, tag = "Human", layer = "Enemy",
    physics.Body { mass = 70, frozenRotation = "All" }, capsule,
    nav.Agent { speed = 1.4, stoppingDistance = 0.3, turnsObject = false },
    anim.Animator {}, audio.Source { playOnEnable = false, spatialBlend = 1, volume = 0.4 },
    AICharacterControl { deathSoundClips = { sounds.scream, sounds.scream_female } },
    ThirdPersonCharacter {
      m_GroundCheckDistance = 0.3, footsSoundActive = true, m_StepInterval = 0.4,
      m_FootstepSounds = { sounds.footstep_1, sounds.footstep_2 },
    },
    DestroyGameObject { human = true },
    model.part { name = "Blob", mesh = blob, material = model.glass, shadow = false },
    people.figure(look, { layer = "Ragdoll", attach = spec.attach, ragdoll = "Ragdoll" }),
    table.unpack(spec),
  }
end
