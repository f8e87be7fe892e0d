-- What every climbing hero is made of.
local lists = require "art.lists"
local measures = require "traversal.measures"
local sounds = require "art.sounds"

local parts = {}

local ROPE_COLOR = "#F4F8FF"
local WRIST_OFF_WALL = { 0, 0, -0.06 }

parts.walls = { "Building" }
parts.ground = { "Default", "Environment", "Building" }

--- The body and its capsule.
function parts.body()
  return {
    physics.Body { mass = measures.mass, frozenRotation = "All" },
    physics.CapsuleCollider {
      radius = measures.radius, height = measures.height, center = { 0, measures.height / 2, 0 }, friction = 0,
    },
  }
end

--- A climber, such as `vFreeClimb`, with its hand marker; `fields` are laid over the usual ones.
function parts.climber(class, fields)
  local marker = object { name = "HandTarget", position = { 0, measures.height, measures.wall } }
  return {
    class(lists.with({
      handTarget = marker, draggableWall = parts.walls, obstacle = parts.ground, climbSpeed = 1,
      offsetHandPositionL = WRIST_OFF_WALL, offsetHandPositionR = WRIST_OFF_WALL,
    }, fields)),
    marker,
  }
end

--- A bare rope, for the object that a `SwingMoves` or a `TPC_RopeHandler` shows and hides.
function parts.line()
  return render.Line { startWidth = 0.05, endWidth = 0.05, startColor = ROPE_COLOR, endColor = ROPE_COLOR }
end

--- The object "Rope", with a `qvSpringRope` or `my_RopeSpring` and its sounds.
function parts.spring_rope(class, fields)
  local source = audio.Source { playOnEnable = false }
  return object {
    name = "Rope",
    parts.line(),
    source,
    class(lists.with({
      quality = 120, ropeWidth = 0.06, ropeSpeed = 10, damper = 6, strength = 260, waveHeight = 0.8, waveCount = 5,
      RopeSoundSource = source, RopeStartSound = sounds.rope_throw, RopeEndSound = sounds.rope_catch,
    }, fields)),
  }
end

return parts
