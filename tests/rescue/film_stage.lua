--- Content for the tests of film components that no level uses: the least that each needs.
local animal = require "art.animals.animal"
local cast = require "rescue.films.kit.cast"

local stage = {}

local CLIPS = { "Idle", "Walk", "Run", "Eat", "Attack", "Attack Paw", "JumpLow", "Death" }

--- A person with every parameter that a film sets.
function stage.extra(spec)
  spec.parameters = { Checking = 0, Call = 0, Count = 0, Shoot = false, Fall = false, Death = false, Run = false }
  return cast.person("man_1", spec)
end

--- An object named "Film" with the component `class`. Each of `fields` gets a hidden extra of its own name; those
--- written "Name*3" get a list. `given` are further fields.
function stage.film(class, fields, given)
  local values, film = given or {}, { name = "Film" }
  local function extra(name)
    film[#film + 1] = stage.extra { name = name, shown = false }
    return film[#film]
  end
  for name, count in fields:gmatch "([%w_]+)%*?(%d*)" do
    values[name] = count == "" and extra(name) or {}
    for index = 1, tonumber(count) or 0 do values[name][index] = extra(name .. index) end
  end
  film[#film + 1] = class(values)
  return object(film)
end

--- An animal named "Actor" that walks north at 1 m/s.
function stage.walker(behaviour)
  return animal.new { species = "tiger", name = "Actor", clips = CLIPS,
    kits.WaypointMover { points = { { 0, 0, 0 }, { 0, 0, 100 } }, speed = 1 }, behaviour,
  }
end

--- Walkable ground with a "Goal" 10 m to the north, and an animal named "Actor" that can find its way there.
function stage.roamer(behaviour, agent_enabled)
  return object {
    object { position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 40, 1, 40 } } },
    object { nav.Surface { size = { 40, 2, 40 } } },
    object { name = "Goal", position = { 0, 0, 10 } },
    animal.new { species = "tiger", name = "Actor", clips = CLIPS, behaviour,
      nav.Agent { speed = 3, enabled = agent_enabled }, physics.BoxCollider { size = { 2, 2, 2 }, isTrigger = true },
    },
  }
end

--- A body that floats just above the origin, with an animal as its first child.
function stage.intruder(name, tag)
  return object { name = name, tag = tag, position = { 0, 1, 0 },
    physics.Body { useGravity = false }, physics.BoxCollider { size = { 1, 1, 1 } },
    animal.new { species = "cat", clips = CLIPS },
  }
end

--- A camera named "Camera" at the origin, on a carrier, and its subject `distance` to the north.
function stage.camera(class, distance)
  local subject = object { position = { 0, 0, distance } }
  local listed = class == AnimalShootCamera or class == CameraEffect
  local fields = listed and { targets = { subject, subject, subject, subject, subject } } or { target = subject }
  return object { subject, object { name = "Camera", class(fields), object { shown = false } } }
end

return stage
