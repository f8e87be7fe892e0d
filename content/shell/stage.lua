-- The live view behind the menus: a podium on a square in the city.
local city = require "art.city"
local clip = require "art.animation.clip"
local effects = require "art.effects"
local environment = require "art.environment"
local graph = require "art.animation.graph"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local stage = {}

--- The height of the podium's top, whose middle lies above the origin.
stage.TOP = 0.3

local RADIUS = 3.7
local PAVING_RINGS, SLAB, JOINT = 11, 1.1, 0.06
local PAVING_COLORS = { "#9AA3B5", "#B9A994", "#8590A6" }
local TOWN = { "DODOD", "ASZSA", "RP_PR" }
local TOWN_CENTER = { 0, -0.12, 58 } -- puts the podium on the paved square

local podium = shapes.group {
  shapes.cylinder {
    radius = RADIUS + 0.35, height = 0.14, sides = 40, bevel = 0.04, at = { 0, 0.07, 0 }, color = palette.navy,
  },
  shapes.cylinder {
    radius = RADIUS, height = stage.TOP, sides = 40, bevel = 0.05, at = { 0, stage.TOP / 2, 0 }, color = palette.slate,
  },
  shapes.torus {
    radius = RADIUS - 0.25, thickness = 0.07, sides = 40, rings = 4, at = { 0, stage.TOP, 0 },
    color = palette.cyan, glow = 1,
  },
  shapes.box {
    size = { 0.36, 0.07, 0.06 }, at = { 0, 0.2, RADIUS }, copies = 20, spin = { 0, 18, 0 },
    color = palette.orange, glow = 1,
  },
}

-- Rings of slabs round the podium.
local function paving()
  local rings = {}
  for ring = 0, PAVING_RINGS - 1 do
    local inner, outer = ring * SLAB + JOINT, (ring + 1) * SLAB
    local count = 6 * (ring + 1)
    local half = math.pi / count - JOINT / (2 * outer)
    local function corner(radius, angle) return { radius * math.sin(angle), 0.02, radius * math.cos(angle) } end
    rings[#rings + 1] = shapes.face {
      corner(inner, -half), corner(outer, -half), corner(outer, half), corner(inner, half),
      copies = count, spin = { 0, 360 / count, 0 }, color = PAVING_COLORS[ring % #PAVING_COLORS + 1],
    }
  end
  return shapes.group(rings)
end

local CAMERA_AT, CAMERA_TURN = { 0, 2.3, -10.2 }, { 1.5, 0, 0 }
local SWAY_SECONDS, SWAY_YAW, SWAY_RISE = 12, 2.5, 0.18
local TAKE_CAMERA_AT = 0.05 -- seconds into each sway; taking it again changes nothing
local RISEN_AT = { CAMERA_AT[1], CAMERA_AT[2] + SWAY_RISE, CAMERA_AT[3] }

-- A slow look from side to side, rising a little, that the camera is taken into.
local sway = graph.playing(clip.new {
  name = "Sway", loop = true, length = SWAY_SECONDS, events = { { TAKE_CAMERA_AT, "CameraAnim" } },
  { 0, { [":position"] = CAMERA_AT, [""] = CAMERA_TURN } },
  { SWAY_SECONDS / 4, { [""] = { CAMERA_TURN[1], SWAY_YAW, 0 } } },
  { SWAY_SECONDS / 2, { [":position"] = RISEN_AT, [""] = CAMERA_TURN } },
  { 3 * SWAY_SECONDS / 4, { [""] = { CAMERA_TURN[1], -SWAY_YAW, 0 } } },
  { SWAY_SECONDS, { [":position"] = CAMERA_AT, [""] = CAMERA_TURN } },
})

--- The city, the podium, the light and the camera. Options: sky, podium = false for a bare square, and circling,
--- the metres a second at which the camera circles the middle of the square, or swaying, for a camera that looks
--- slowly from side to side.
function stage.set(options)
  local town = city.build { map = TOWN, origin = TOWN_CENTER, walls = false }
  return {
    environment.stage { sky = options.sky, haze = { 30, 300 }, sun = { rotation = { 42, 28, 0 } } },
    town.object,
    model.part { name = "Paving", mesh = paving(), shadow = false },
    options.podium ~= false and model.part { name = "Podium", mesh = podium },
    options.swaying and object {
      name = "CameraMount", position = CAMERA_AT, rotation = CAMERA_TURN,
      anim.Animator { graph = sway }, CameraAnimation { ThisCamera = ref "Camera" },
    },
    object {
      name = "Camera", tag = "MainCamera", position = CAMERA_AT, rotation = CAMERA_TURN,
      render.Camera { fieldOfView = 42 },
      audio.Listener {}, -- the menus are heard from where they are seen
      options.circling and SelectionCam { target = ref "Centre", speed = options.circling },
    },
    object { name = "Centre", position = { 0, 1.2, 0 } },
  }
end

-- The skies that the weather picks among, and which of them rain.
local WEATHER = {
  { "day", false }, { "clear", false }, { "cloudy", false }, { "rain", true }, { "sunset", false },
}

--- A sky picked at random each time the scene opens; under a rainy one, rain falls before the camera and on the
--- square, and is heard while sound effects are on.
function stage.weather()
  local skies, rains = {}, {}
  for place, entry in ipairs(WEATHER) do skies[place], rains[place] = environment.skies[entry[1]], entry[2] end
  local near = effects.rain { name = "NearRain", position = { 0, 9, -4 } }
  local square = effects.rain { name = "SquareRain", position = { 0, 11, 14 } }
  local sound = object { name = "RainSound", audio.Source { clip = sounds.rain, loop = true } }
  return object {
    name = "Weather",
    SkyBox_Active { Syb_Mat = skies, Syb_Rain = rains, Rain = { near, square }, Weather = sound },
    VFX_Click { VFX = sound },
    near, square, sound,
  }
end

--- A figure that faces the camera and plays a clip. `spec` takes at = { x, z }, yaw, scale, and an object's options.
function stage.figure(look, clip, spec)
  local at = spec.at or { 0, 0 }
  spec.position, spec.rotation = { at[1], stage.TOP, at[2] }, { 0, 180 + (spec.yaw or 0), 0 }
  spec.at, spec.yaw, spec.scale = nil, nil, spec.scale or 2
  table.insert(spec, anim.Animator { graph = graph.playing(clip) })
  return people.figure(look, spec)
end

--- A model of art.vehicles, parked. A yaw of 0 faces the camera.
function stage.vehicle(vehicle, position, yaw)
  return object { name = "Vehicle", position = position, rotation = { 0, 180 + yaw, 0 }, vehicle.object }
end

local FRAMES_A_SECOND = 60
local ROTATOR_DRIFT = 0.02 -- of a CameraRotator's speed, in degrees a frame, while nobody holds the screen

--- Holds models that a drag over them turns (with the component `drag`, TouchRotateObject unless given). With a `spin` they drift
--- round by themselves at that many degrees a second instead, and follow any finger on the screen.
function stage.turntable(models, spin, drag)
  local turning = spin and CameraRotator {
    vehicleRoot = ref "Turntable", cameraRotateSpeed = spin / (ROTATOR_DRIFT * FRAMES_A_SECOND),
  } or drag or TouchRotateObject {}
  return object {
    name = "Turntable",
    physics.BoxCollider { size = { 6, 5, 6 }, center = { 0, 2.5, 0 } },
    turning,
    models,
  }
end

return stage
