--- The people, animals and vehicles of a film. Each takes `at`, `face`, `floor` and `moves` (see marks.lua), `name`,
--- `shown`, and further components and children as its list part.
local acting = require "rescue.films.kit.acting"
local animal = require "art.animals.animal"
local clip = require "art.animation.clip"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local marks = require "rescue.films.kit.marks"
local people = require "art.people"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"
local vehicles = require "art.vehicles"

local cast = {}

local GAIT_SPEEDS = { walk = 1.4, run = 4.5, flee = 4.5, sprint = 7.5, crouch_walk = 1 }
local CAR_TURN_SECONDS = 0.8
local FADE = 0.35

local BEACONS = clip.new { name = "Flash", loop = true, length = 0.5, ease = "step",
  { 0, { ["BeaconLeft:active"] = true, ["BeaconRight:active"] = false } },
  { 0.25, { ["BeaconLeft:active"] = false, ["BeaconRight:active"] = true } },
}

--- The description of an actor's own object.
local function placed(spec, options)
  local own = {
    name = spec.name, shown = spec.shown, scale = spec.scale, position = marks.point(spec.at or { 0, 0 }, spec.floor),
    rotation = { 0, spec.face or 0, 0 }, table.unpack(spec),
  }
  if spec.moves then
    local moves = StageMoves { marks = marks.of(lists.with(spec, options)) }
    moves.wheels, moves.wheelRadius = options.wheels, options.wheel_radius
    own[#own + 1] = moves
  end
  return own
end

--- The clips that `spec` names, in its `clips` and then in its moves, each once.
local function clip_names(spec, default)
  local names, seen = {}, {}
  local function add(name)
    if type(name) == "string" and not seen[name] then names[#names + 1], seen[name] = name, true end
  end
  for _, name in ipairs(spec.clips or {}) do add(name) end
  for _, move in ipairs(spec.moves or {}) do add(move[#move]) end
  if #names == 0 then add(default) end
  return names
end

--- Takes `clips` (the first plays), `holds` (for the right hand), `tempo`, and `reactions`, which the film sets off
--- through `parameters`: each is `{ state, clip, condition }`, entered from every other state.
function cast.person(look, spec)
  local states, transitions = { parameters = spec.parameters }, {}
  for index, name in ipairs(clip_names(spec, "idle")) do states[index] = { name, acting(name) } end
  for _, reaction in ipairs(spec.reactions or {}) do states[#states + 1] = { reaction[1], acting(reaction[2]) } end
  for _, reaction in ipairs(spec.reactions or {}) do
    local others = {}
    for index, state in ipairs(states) do
      if state[1] ~= reaction[1] then others[#others + 1] = states[index][1] end
    end
    if reaction[3] then transitions[#transitions + 1] = { others, reaction[1], reaction[3], fade = FADE } end
  end
  states.transitions = transitions
  local own = placed(spec, { gait_speed = function(name) return GAIT_SPEEDS[name] or 0 end })
  table.insert(own, 1, anim.Animator { graph = graph.new(states), speed = spec.tempo })
  own.attach = { RightGrip = spec.holds }
  local figure = people.figure(look, own)
  figure.name = spec.name
  return figure
end

--- Somebody who answers to "Checking" and "Call". `checks` replaces the stooping; `rests` is the clip before and
--- after the call.
function cast.caller(look, spec)
  local rest = spec.rests or "worry"
  return cast.person(look, lists.with({
    clips = not spec.moves and { rest } or nil,
    holds = things.phone { shadow = false },
    parameters = { Checking = 0, Call = 0 },
    reactions = {
      { "Check", spec.checks or "stoop", "Call == 0 and Checking == 1" },
      { "Dial", "dial", "Call == 0 and Checking == 2" },
      { "Talk", "phone", "Call == 2" },
      { "HungUp", rest, "Call == 3" },
    },
  }, spec))
end

--- Takes `clips`, the first of which plays.
function cast.animal(species, spec)
  local own = placed(spec, { gait_speed = function(name) return animal.speed(species, name) end })
  own.species, own.clips = species, clip_names(spec, "Idle")
  local beast = animal.new(own)
  beast.name = spec.name
  return beast
end

--- Anything else: its looks are its list part.
function cast.prop(spec) return object(placed(spec, {})) end

--- A component that spins its object for ever, by `angles` in `seconds`; by default slowly, about y.
function cast.spinning(angles, seconds)
  return kits.Tween { property = "Rotation", to = angles or { 0, 360, 0 }, duration = seconds or 1.5, style = "Loop" }
end

function cast.spin(part, angles, seconds) table.insert(part, cast.spinning(angles, seconds)) end

function cast.sound(sound, volume) return audio.Source { clip = sound, loop = true, volume = volume or 0.5 } end

--- Takes `color`, `driver` (a look) and `driving` (the driver's clip). Gives the object and the vehicle model.
function cast.vehicle(kind, spec)
  local vehicle = vehicles[kind] { color = spec.color }
  local wheels = {}
  for index, wheel in ipairs(vehicle.wheels or {}) do wheels[index] = wheel.object end
  local own = placed(spec, {
    wheels = wheels, wheel_radius = wheels[1] and vehicle.wheels[1].radius, turn_seconds = CAR_TURN_SECONDS,
  })
  own[#own + 1] = vehicle.object
  if spec.driver then
    own[#own + 1] = cast.person(spec.driver, { name = "Driver", at = vehicle.driver,
      clips = { spec.driving or "drive" } })
  end
  if kind == "police" then own[#own + 1] = anim.ClipPlayer { clips = { BEACONS } } end
  return object(own), vehicle
end

--- Objects that are shown together; hidden at first.
function cast.group(spec) return object(lists.carry(spec, {}, { shown = false, table.unpack(spec) })) end

--- Cues `{ seconds, ... }`. A sound is played, a text becomes the caption, an object is placed here and shown at that
--- time, and a binding is run.
function cast.cues(list)
  local source = audio.Source { playOnEnable = false }
  local cues, sheet = {}, object { name = "Cues", source }
  for index, cue in ipairs(list) do
    local actions = {}
    for place = 2, #cue do
      local item = cue[place]
      if type(item) == "string" then
        item = call(ref "Caption", "setText", item)
      elseif type_of(item) == "audio::Sound" then
        item = call(source, "playSound", item)
      elseif type_of(item) == "object" then
        item.shown, sheet[#sheet + 1] = false, item
        item = show(item)
      end
      actions[#actions + 1] = item
    end
    cues[index] = { time = cue[1], actions = actions }
  end
  table.insert(sheet, 1, StageCues { cues = cues })
  return sheet
end

--- A police car that drives south down the road at x = 0 for `seconds` and pulls up at z = `stop`.
--- `lead` is a list of moves that brings it to the top of that road first.
function cast.police_car(spec)
  local lane, moves = spec.lane or -3.2, { table.unpack(spec.lead or {}) }
  moves[#moves + 1] = { spec.seconds, { lane, spec.stop }, ease = "OutQuad" }
  local siren = cast.group { name = "Siren", shown = true, cast.sound(sounds.siren_police, 0.4) }
  return (cast.vehicle("police", {
    name = spec.name or "Patrol", at = spec.at or { lane, spec.from }, moves = moves, driver = "police",
    siren, cast.cues { { spec.seconds, hide(siren) } },
  }))
end

return cast
