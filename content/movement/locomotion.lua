-- The animator graph of a character that the movement behaviours drive. See docs/movement.md.
local clips = require "art.people.clips"
local graph = require "art.animation.graph"

local locomotion = {}

local RUN_SPEED, SPRINT_SPEED = 4.5, 7.5

--- A state that plays one clip in the air and keeps the pace of the gait that "Speed" names.
local function airborne(name, clip_name, seconds)
  local function carried(metres_a_second)
    return clips.variant(clip_name, { name = name, move = { 0, 0, metres_a_second * seconds } })
  end
  return { name, blend = "Speed", { 0, clips[clip_name] }, { 1, carried(RUN_SPEED) }, { 2, carried(SPRINT_SPEED) } }
end

--- A person's graph: "Locomotion", "Jump", "Fall" and "Fly". The states, `parameters`, `triggers`, `transitions`
--- and `layers` of `extra` are added to it.
function locomotion.graph(extra)
  extra = extra or {}
  local description = {
    name = extra.name or "Locomotion",
    parameters = { Speed = 0, H = 0, V = 0, Grounded = true, Jump = false, Fly = false },
    triggers = extra.triggers,
    layers = extra.layers,

    { "Locomotion", blend = "Speed", { 0, clips.idle }, { 0.3, clips.walk }, { 1, clips.run }, { 2, clips.sprint } },
    airborne("Jump", "jump", 0.45),
    airborne("Fall", "fall", 0.8),
    { "Fly", blend = "Speed", { 0, clips.hover }, { 1, clips.fly } },

    transitions = {
      { { "Locomotion", "Jump", "Fall" }, "Fly", "Fly", fade = 0.25 },
      { "Fly", "Fall", "not Fly", fade = 0.25 },
      { "Locomotion", "Jump", "Jump", fade = 0.05 },
      { "Locomotion", "Fall", "not Grounded", fade = 0.25 },
      { "Jump", "Locomotion", "not Jump", fade = 0.1 },
      { "Jump", "Fall", "not Grounded", exit = 0.7, fade = 0.25 },
      { "Fall", "Locomotion", "Grounded and not Jump", fade = 0.1 },
    },
  }
  table.move(extra, 1, #extra, #description + 1, description)
  for _, transition in ipairs(extra.transitions or {}) do
    table.insert(description.transitions, transition)
  end
  for name, value in pairs(extra.parameters or {}) do
    description.parameters[name] = value
  end
  return graph.new(description)
end

--- The body and the collider of a person.
function locomotion.body()
  return {
    physics.Body { mass = 70, frozenRotation = "All" },
    physics.CapsuleCollider { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 } },
  }
end

return locomotion
