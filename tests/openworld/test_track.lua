-- Content for the vehicle tests: flat ground, bare vehicles and the plain walker, all driven by keys.
local boarding = require "openworld.vehicles.boarding"
local kit = require "ui.kit"
local lists = require "art.lists"
local people = require "art.people"
local sounds = require "art.sounds"
local states = require "traversal.states"

local track = {}

local function point(name, position) return object { name = name, position = position } end

local function vehicle(name, options, parts)
  return object {
    name = name, position = options.position or { 0, 0.7, 0 }, layer = "Vehicle",
    AIVehicle { vehicleStatus = options.status or "Player", HitBox = ref "Bumper" },
    parts,
    object { tag = options.tag or "Vehicle", physics.BoxCollider { size = options.hull, center = { 0, 0.1, 0 } } },
    object { name = "Noise", audio.Source { clip = sounds.crash, playOnEnable = false } },
    object { name = "Flame", render.Particles { rate = 0 } },
    point "Bumper", point "Steering",
  }
end

local NOISES = { crash = ref "Noise", nitro = ref "Noise" }
local FLAMES = { shiftParticle1 = ref "Flame", shiftParticle2 = ref "Flame" }

--- Options: status, position, setting, and the hull's tag.
function track.car(options)
  return vehicle("Car", lists.with(options, { hull = { 1.8, 1, 4.2 } }), {
    physics.Body { mass = 1500, inertia = { 2400, 500, 600 }, angularDrag = 10 },
    VehicleControl {
      carWheels = {
        wheels = {
          frontWheelDrive = true, frontRight = ref "FrontRight", frontLeft = ref "FrontLeft",
          backWheelDrive = true, backRight = ref "BackRight", backLeft = ref "BackLeft",
        },
      },
      carSounds = lists.with(NOISES, { openDoor = ref "Noise", closeDoor = ref "Noise" }), carParticles = FLAMES,
      carSetting = lists.with({ carSteer = ref "Steering" }, options.setting),
    },
    CarComponents {
      handleTrigger = ref "Handle", sitPoint = ref "Seat", door = ref "Door",
      cameraViewSetting = { cameraViews = { ref "Seat" }, distance = 7, height = 1.5 },
    },
    point("FrontRight", { 0.8, -0.2, 1.35 }), point("FrontLeft", { -0.8, -0.2, 1.35 }),
    point("BackRight", { 0.8, -0.2, -1.35 }), point("BackLeft", { -0.8, -0.2, -1.35 }),
    point "Seat", point "Door",
    object {
      name = "Handle", tag = "HandleTrigger", position = { -1.5, -0.7, 0 },
      physics.SphereCollider { radius = 1, isTrigger = true }, my_KRV_InOut {},
    },
  })
end

function track.bike(options)
  local function axle(name, z)
    return object {
      name = name .. "Axle", position = { 0, -0.2, z },
      object { name = name, physics.SphereCollider { radius = 0.3, enabled = false } },
    }
  end
  return vehicle("Bike", lists.with(options, { hull = { 0.5, 0.6, 2 } }), {
    physics.Body { mass = 1000, inertia = { 450, 400, 110 }, angularDrag = 10 },
    BikeControl_KRV {
      bikeWheels = {
        wheels = {
          wheelFront = ref "Front", wheelBack = ref "Back", AxleFront = ref "FrontAxle", AxleBack = ref "BackAxle",
        },
      },
      bikeSounds = NOISES, bikeParticles = FLAMES,
      bikeSetting = { MainBody = ref "Frame", bikeSteer = ref "Steering", stiffness = 2 },
    },
    object { name = "Frame", axle("Front", 0.75), axle("Back", -0.75) },
  })
end

local function walker(position)
  local character = ThirdPersonCharacter { m_GroundCheckDistance = 0.3, m_JumpPower = 6 }
  local control, hero = ThirdPersonUserControl {}, ref "Hero"
  return object {
    name = "Hero", tag = "Player", layer = "Player", position = position,
    physics.Body { mass = 70 }, physics.CapsuleCollider { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 } },
    anim.Animator { graph = states.graph("Walker", states.walking(), boarding.states()) },
    character, control, nav.Obstacle {}, IKHandler {},
    DriveVehicle {
      _TPC_3D = ref "Figure",
      characterComponents = {
        myRigidbody = hero, myCollider = hero, myNavMeshObstacle = hero,
        myThirdPersonCharacter = character, myThirdPersonUserControl = control,
      },
    },
    people.figure "man_1",
  }
end

--- The scene, with the walker at `hero_position` and any further objects.
function track.scene(hero_position, ...)
  local rig = ref "Rig"
  return scene {
    object {
      name = "Managers", GameControl_KRV { musicHandler = ref "Radio" },
      AIContoller { playerCamera = rig, vehicleCamera = rig, playerCamera_FLCnew = ref "IdleRig" },
    },
    object {
      name = "Radio", audio.Source {},
      MusicHandler { _AudioSource = ref "Radio", _AudioClip = { sounds.horn, sounds.horn }, _Text = ref "Station" },
    },
    kit.canvas {
      kit.stick {}, kit.action { slot = 1, key = "Space", button = "Jump" },
      kit.text { name = "Station" }, kit.icon { name = "HandBrake", icon = "car", shown = false },
    },
    object {
      name = "Rig", tag = "MainCamera", render.Camera {},
      PlayerCamera { target = ref "Hero", targetOffset = { 0, 1.5, 0 }, lineOfSightMask = { "Building" } },
      VehicleCamera {
        enabled = false, aicontoller = ref "Managers", lineOfSightMask = { "Building" }, smooth_max = 0.3,
        _AR_Speed_Update = 0.2, _AR_Speed_Min = 14, _HB_Val = 30, _HandBeak = ref "HandBrake",
      },
    },
    object { name = "IdleRig", FreeLookCamnew {}, object { object { render.Camera { enabled = false } } } },
    object { name = "SkidMarks", render.MeshRenderer {}, Skidmarks_KRV {} },
    object { name = "Ground", position = { 0, -1, 0 }, physics.BoxCollider { size = { 6000, 2, 6000 } } },
    walker(hero_position),
    ...,
  }
end

return track
