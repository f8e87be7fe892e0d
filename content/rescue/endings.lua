-- The sequences that follow a won rescue: at the hospital's door, or where an animal was carried on foot.
local animal = require "art.animals.animal"
local casualties = require "rescue.casualties"
local clip = require "art.animation.clip"
local clips = require "art.people.clips"
local effects = require "art.effects"
local emergencies = require "rescue.emergencies"
local graph = require "art.animation.graph"
local ground = require "rescue.ground"
local model = require "art.model"
local music = require "art.music"
local palette = require "art.palette"
local people = require "art.people"
local rescuer = require "rescue.rescuer"
local shapes = require "art.shapes"
local sites = require "rescue.sites"
local sounds = require "art.sounds"

local endings = {}

local WALKING_SPEED = 1.4
local DOOR = { 0, 8.2 } -- From the ambulance bay.
local FORECOURT = { 24, 4, 24 } -- The ground round the bay on which the rescuer walks to his dance.
local DANCE_BEARING = 195

local function camera(name, from, to, spec)
  return object {
    name = name, tag = "MainCamera", position = from, rotation = ground.aim(from, to), shown = spec.shown,
    render.Camera { fieldOfView = 46, mask = rescuer.VIEW_MASK, depth = 5 }, table.unpack(spec),
  }
end

local function actor(look, played, spec)
  table.insert(spec, anim.Animator { graph = graph.playing(played), applyRootMotion = false })
  return people.figure(look, spec)
end

-- The rescuer walks one step of his gait to where he dances.
local TO_THE_DANCE = 1.25 -- metres
local walk_then_dance = graph.new {
  name = "WalkThenDance", { "Walk", clips.walk }, { "Dance", clips.dance },
  transitions = { { "Walk", "Dance", fade = 0.25 } },
}

--- The hidden robot and spider that dance, and their music. With `walking`, each comes on a step short of `position`
--- and walks there over the ground.
local function dancers(position, yaw, walking)
  local spot = walking and object { name = "DanceSpot", position = position }
  local start = walking and ground.position(ground.toward({ position[1], position[3] }, yaw, -TO_THE_DANCE)) or position
  local function dancer(kind)
    return rescuer.figure(kind, walking and walk_then_dance or graph.playing(clips.dance), {
      name = kind .. "Dancer", shown = false, position = start, rotation = { 0, yaw, 0 },
      walking and nav.Agent { speed = WALKING_SPEED, stoppingDistance = 0.05 } or false,
      walking and FollowDestiny { destiny = spot } or false,
    })
  end
  local tune = object {
    name = "DanceMusic", shown = false,
    Music_Click {}, audio.Source { clip = music.menu, loop = true }, OffObjects { objects = { ref "Tunes" } },
  }
  return dancer "Robot", dancer "Spider", tune, spot
end

local function fireworks(spec)
  return object {
    name = "Fireworks", shown = spec.shown, position = spec.position, audio.Source { clip = sounds.firework },
    effects.firework { position = { -3, 4.2, 4 }, scale = 0.7 },
    effects.firework { position = { 3.5, 4.6, 4 }, scale = 0.7, emitter = { delay = 0.45 } },
    effects.confetti { emitter = { loop = true, duration = 2.5 } },
  }
end

local function cameras_of_play() return { ref "PlayerCamera", ref "VehicleCamera", ref "FlyingCamera" } end

--- The pose of something that walks or stands at a place.
local function stage(place, bearing, walking)
  return {
    [":position"] = ground.position(place), [":rotation"] = { 0, bearing, 0 },
    ["Walking:active"] = walking, ["Standing:active"] = not walking,
  }
end

--- A hidden figure that follows `keys`. `over` is a pose laid over its clips; `extras` go along with it.
local function walker(name, look, keys, over, extras)
  keys.name, keys.ease = name, "linear"
  return object {
    name = name, shown = false, anim.ClipPlayer { clips = { clip.new(keys) } },
    actor(look, clips.variant("walk", { over = over }), { name = "Walking" }),
    actor(look, clips.variant("idle", { over = over }), { name = "Standing", shown = false }),
    extras,
  }
end

local function arriving(name, look, to, facing)
  local bearing, seconds = ground.bearing(DOOR, to) % 360, ground.distance(DOOR, to) / WALKING_SPEED
  return walker(name, look, {
    { 0, stage(DOOR, bearing, true) }, { seconds, stage(to, bearing, true) },
    { seconds + 0.05, stage(to, bearing, false) }, { seconds + 0.4, stage(to, facing, false) },
  })
end

local trolley = shapes.group {
  color = palette.silver,
  shapes.box { size = { 0.75, 0.12, 2 }, at = { 0, 0.74, 0 }, bevel = 0.04, color = palette.mint },
  shapes.box { size = { 0.7, 0.05, 0.05 }, at = { 0, 1.05, -1.05 } },
  shapes.rod { from = { 0.33, 0.7, -0.95 }, to = { 0.33, 1.05, -1.05 }, radius = 0.02, mirror = "x" },
  shapes.group {
    mirror = "xz",
    shapes.rod { from = { 0.3, 0.1, 0.8 }, to = { 0.3, 0.7, 0.8 }, radius = 0.025, sides = 5 },
    shapes.cylinder { radius = 0.09, height = 0.06, axis = "x", at = { 0.3, 0.09, 0.8 }, color = palette.tyre },
  },
}

--- The nurse wheels the trolley out, takes the patient over as the stretcher goes back, and wheels it in.
local function nurse_with_trolley()
  local from, to, inside = { 0.6, 9 }, { 0.2, 3.6 }, { 0.4, 13 }
  local function key(seconds, place, bearing, walking, loaded)
    return { seconds, clip.with(stage(place, bearing, walking), { ["Load:active"] = loaded }) }
  end
  local patients = casualties.holders "on_stretcher"
  return walker("Nurse", "nurse", {
    key(0, from, 184, true, false), key(3.9, to, 184, true, false), key(3.95, to, 184, false, false),
    key(6.95, to, 184, false, false), key(7, to, 184, false, true), key(8, to, 184, false, true),
    key(8.05, to, 184, true, true), key(10, to, 360, true, true), key(16.7, inside, 360, true, true),
  }, { hands = { 0.25, 1.08, 0.38 } }, model.part {
    name = "Trolley", mesh = trolley, position = { 0, 0, 1.5 },
    object { name = "Load", shown = false, position = { 0, 0.8, 0 }, On_Patient { patient = patients }, patients },
  })
end

--- The camera over the forecourt, which moves in on the dance at `dance`, { x, z }.
local function wide_camera(dance)
  local from, to = { -5.5, 3.4, -9 }, { 0.3, 1.3, 2 }
  local near, dancer = { -4.2, 1.5, -8.6 }, ground.position(dance, 1.9)
  local move_in = clip.new {
    name = "MoveIn",
    { 0, { [":position"] = from, [":rotation"] = ground.aim(from, to) } },
    { 2.5, { [":position"] = near, [":rotation"] = ground.aim(near, dancer) } },
  }
  return camera("CCTV", from, to, { shown = false, anim.Animator { graph = graph.playing(move_in), enabled = false } })
end

--- `game_name` is "city" or "animal".
function endings.at_hospital(game_name)
  local game = sites[game_name]
  local first, second, rescuer_place = { -1.7, 1.3 }, { -3, 0.5 }, { -1.2, -1.5 }
  local hero = ground.toward(rescuer_place, DANCE_BEARING, TO_THE_DANCE)
  local robot, spider, tune, spot = dancers(ground.position(hero), DANCE_BEARING, true)
  local cast = {
    D_Robot = robot, D_Spider = spider, Audio = tune, CCTV = wide_camera(hero),
    Cam_Trolly = camera("TrolleyCamera", { -4.6, 2.2, -5.2 }, { -0.6, 0.9, 1.6 }, { shown = false }),
    Ro_Pos = ground.point("RescuerPlace", rescuer_place, 330),
    Amb_Pos = ground.point("AmbulancePlace", { 3.2, 0 }, 90),
    Doctor_Comeing_1 = arriving("FirstDoctor", "doctor", first, 160),
    Doctor_Comeing_2 = arriving("SecondDoctor", "nurse", second, 130),
    Doctor_Trolly = nurse_with_trolley(),
    Doctor_Talk = object {
      name = "Talk", shown = false,
      actor("doctor", clips.talk, { position = ground.position(first), rotation = { 0, 160, 0 } }),
      actor("nurse", clips.idle, { position = ground.position(second), rotation = { 0, 130, 0 } }),
    },
    Firework = fireworks { shown = false, position = ground.position(hero) },
  }
  local set = object {
    name = "Forecourt", position = ground.position(game.bay, game.bay_height), spot,
    object { name = "Walkable", nav.Surface { size = FORECOURT } },
  }
  for _, member in pairs(cast) do table.insert(set, member) end
  local sequence = clip.with(cast, {
    Cam = cameras_of_play(), Uiothr = ref "Hud", Robot = ref "Heroes/Robot", Spider = ref "Heroes/Spider",
    WW_Amb = ref "FlyingAmbulance",
  })
  return { set, object { name = "Sequence", End_Scene(sequence) } }
end

-- The freed sheep trots back to its flock past the dancers; any other animal stays beside them.
local SHEEP_ROW = 15
local FLOCK = { 7, 0, 24 } -- from the drop point, beyond the dancers as the camera sees them

local function freed_animal(row)
  local own = { species = emergencies[row].species, position = { 0.8, 0, -0.4 }, rotation = { 0, 220, 0 } }
  if row ~= SHEEP_ROW then return animal.new(own) end
  local flock = object { name = "Flock", position = FLOCK }
  own.clips = { "Trot" }
  table.insert(own, nav.Agent { speed = 2.4, stoppingDistance = 0.5 })
  table.insert(own, SheepSaved { destinations = { flock } })
  local pasture = object { name = "Pasture", nav.Surface { size = { 60, 4, 60 } } }
  return object { name = "Freed", animal.new(own), flock, pasture }
end

function endings.on_foot(row)
  local site = sites[row]
  local robot, spider, tune = dancers({ -0.7, 0, 0 }, 180)
  local bearing = ground.bearing(site.casualty, site.drop)
  return {
    object {
      name = "Reunion", position = ground.position(site.drop), rotation = { 0, bearing, 0 },
      robot, spider, tune, fireworks { shown = true },
      freed_animal(row),
      camera("ReunionCamera", { 0.6, 1.6, -5.6 }, { 0, 1.4, 0 }, {}),
    },
    object {
      name = "Sequence", OffObjects { objects = { ref "Heroes", ref "Minimap" } },
      End_Last { Cam = cameras_of_play(), Uiothr = ref "Hud", Robot = robot, Spider = spider, Audio = tune },
    },
  }
end

return endings
