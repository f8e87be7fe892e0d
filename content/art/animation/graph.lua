-- Animator graphs in a few lines. See docs/animation.md.
local clip = require "art.animation.clip"

local graph = {}

local TESTS = { [">"] = "Greater", ["<"] = "Less", ["=="] = "Equal", ["~="] = "Different" }

-- "OnGround", "not Crouch", "Speed > 0.1", "Step == 2"
local function condition(text)
  local parameter, operator, value = text:match("^(.-) ([<>=~]+) (%S+)$")
  if parameter then
    local test = assert(TESTS[operator], "unknown test in '" .. text .. "'")
    return { parameter = parameter, test = test, value = assert(tonumber(value), "no number in '" .. text .. "'") }
  end
  local negated = text:match("^not (.+)$")
  return { parameter = negated or text, test = negated and "Equal" or "Different", value = 0 }
end

local function conditions(text)
  local result = {}
  for part in (text and text .. " and " or ""):gmatch("(.-) and ") do
    result[#result + 1] = condition(part)
  end
  return result
end

local function add_transitions(transitions, entry)
  for _, from in ipairs(type(entry[1]) == "table" and entry[1] or { entry[1] }) do
    transitions[#transitions + 1] = {
      from = from ~= "any" and from or "",
      to = entry[2],
      conditions = conditions(entry[3]),
      exitTime = entry.exit or (entry[3] and 0 or 1),
      fade = entry.fade,
    }
  end
end

local function state(entry)
  local result = { name = entry[1], speed = entry.speed, final = entry.final, hooks = entry.hooks }
  if entry.blend then
    local axes = type(entry.blend) == "table" and entry.blend or { entry.blend }
    result.blendX, result.blendY, result.motions = axes[1], axes[2], {}
    for i = 2, #entry do
      local point = entry[i]
      result.motions[i - 1] = { x = point[1], y = axes[2] and point[2] or 0, clip = point[#point] }
    end
  elseif entry[2] then
    result.motions = { { clip = entry[2] } }
  end
  return result
end

local function layer(description)
  local states, transitions = {}, {}
  for _, entry in ipairs(description.transitions or {}) do
    add_transitions(transitions, entry)
  end
  for i, entry in ipairs(description) do
    local name, home = entry[1], entry.next or description[1][1]
    states[i] = state(entry)
    if entry.on then
      add_transitions(transitions, { "any", name, entry.on, fade = entry.fade })
    end
    if entry.during then
      add_transitions(transitions, { entry.from or home, name, entry.during, fade = entry.fade })
      for _, held in ipairs(conditions(entry.during)) do
        held.negated = true
        transitions[#transitions + 1] = { from = name, to = home, conditions = { held }, fade = entry.fade }
      end
    elseif entry.next or (entry.on and not entry.final and not entry.stay) then
      add_transitions(transitions, { name, home, exit = entry.exit })
    end
  end
  return {
    name = description.layer or "Base Layer",
    weight = description.weight,
    mask = description.mask,
    states = states,
    transitions = transitions,
  }
end

--- A graph from its states (the first is the default) and these fields: name, parameters = { Name = start value },
--- triggers = { names }, transitions = { { from, to, condition, exit =, fade = } }, layers = { { layer = name, ... } }.
function graph.new(description)
  local parameters = {}
  for _, name in ipairs(clip.sorted_keys(description.parameters or {})) do
    local value = description.parameters[name]
    parameters[#parameters + 1] = { name = name, value = value == true and 1 or value or 0 }
  end
  for _, name in ipairs(description.triggers or {}) do
    parameters[#parameters + 1] = { name = name, trigger = true }
  end
  local layers = { layer(description) }
  for i, upper in ipairs(description.layers or {}) do
    layers[i + 1] = layer(upper)
  end
  return anim.Graph { name = description.name, parameters = parameters, layers = layers }
end

--- A graph that does nothing but play one clip, in a state of the given name.
function graph.playing(played, name)
  return graph.new { name = name, { name or "Play", played } }
end

return graph
