-- Makes a model of art.vehicles into a car or a motorbike that drives itself and can be taken.
local clips = require "art.people.clips"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local people = require "art.people"
local signs = require "openworld.signs"
local sounds = require "art.sounds"
local targets = require "openworld.targets"
local vehicles = require "art.vehicles"

local chassis = { ROOT_HEIGHT = 0.7, DOOR_TAG = "DoorWalk" }

local SAG = 0.1 -- how far the wheels hang below the model at rest
local HANDLE_REACH = 0.9
local REAR_LOOK = { 0, -2.9, -8 } -- added to the rear view's offset from the car's eyes: its line of sight

local seated, astride, thrown = graph.playing(clips.drive), graph.playing(clips.ride), graph.playing(clips.die)
local tyre_smoke = effects.dust_trail { template = true, emitter = { playOnEnable = false, rate = 12 } }
local GROUNDS = { { tag = "street", brakeSound = sounds.skid, groundSound = sounds.gravel, brakeColor = "#E4E4E890" } }

--- A point of the model, and one of the road under it, as the root sees them.
local function on_model(point) return { point[1], point[2] + SAG - chassis.ROOT_HEIGHT, point[3] } end
local function on_road(x, z) return { x, -chassis.ROOT_HEIGHT, z } end
chassis.on_road = on_road

local function sound(name, clip, fields)
  local source = audio.Source(lists.with({ clip = clip, playOnEnable = false, spatialBlend = 1 }, fields))
  return object { name = name, source }
end

local function zone(spec, radius)
  spec.layer = "IgnoreRay"
  table.insert(spec, physics.SphereCollider { radius = radius, center = { 0, 0.9, 0 }, isTrigger = true })
  return object(spec)
end

-- From the passenger's side round the bonnet. The last zone is as large as the handle's, so that both are met at once.
local function door_walk(car)
  local side, front = car.size[1] / 2 + 0.8, car.hull.center[3] + car.size[3] / 2 + 0.9
  local steps = {
    { x = side, z = car.entry[3], yaw = 0, radius = HANDLE_REACH },
    { x = side, z = front, yaw = -90, radius = 0.1 },
    { x = -side, z = front, yaw = 180, radius = 0.1 },
    { x = car.entry[1], z = car.entry[3], yaw = 90, radius = HANDLE_REACH },
  }
  local zones = {}
  for index, at in ipairs(steps) do
    local name = "DoorStep" .. index
    zones[index] = zone({
      name = name, tag = chassis.DOOR_TAG, position = on_road(at.x, at.z), rotation = { 0, at.yaw, 0 },
      KRV_Door_Right {
        DR_Number = index - 1, DR_Current = ref(name), DR_Next = ref("DoorStep" .. math.min(index + 1, #steps)),
      },
    }, at.radius)
  end
  return zones
end

local function cabin(vehicle, drivers, view)
  return {
    cameraViewSetting = lists.with(view, { cameraViews = { ref "FrontView", ref "HighView", ref "RearView" } }),
    iK_Left = ref "GripLeft", iK_Right = ref "GripRight", handleTrigger = ref "Handle", sitPoint = ref "SitPoint",
    _Random = true, driver_all = drivers, driver_out = ref "Handle", _Die = thrown, door = vehicle.door,
    deathSoundClips = { sounds.scream, sounds.shout },
  }
end

local BOOST = { shiftParticle1 = ref "Exhaust1", shiftParticle2 = ref "Exhaust2" }
local NOISES = { IdleEngine = ref "Engine", horn = ref "Horn", crash = ref "Crash", nitro = ref "Nitro" }

local function car_parts(car, drivers)
  local wheels = car.wheels
  return {
    physics.Body { mass = 1500, inertia = { 2400, 500, 600 }, angularDrag = 10 },
    VehicleControl {
      carWheels = {
        wheels = {
          frontWheelDrive = true, frontLeft = wheels[1].object, frontRight = wheels[2].object,
          backWheelDrive = true, backLeft = wheels[3].object, backRight = wheels[4].object,
        },
        setting = { Radius = wheels[1].radius },
      },
      carLights = { brakeLights = { ref "BrakeLamp" } },
      carSounds = lists.with(NOISES, { openDoor = ref "DoorOpens", closeDoor = ref "DoorCloses" }),
      carParticles = lists.with(BOOST, { brakeParticlePerfab = tyre_smoke }),
      carSetting = { carSteer = car.steering, hitGround = GROUNDS, maxSteerAngle = 35 },
    },
    CarComponents(cabin(car, drivers, { distance = 7.5, height = 1.7, Angle = 10 })),
    sound("DoorOpens", sounds.door_open), sound("DoorCloses", sounds.door_close), door_walk(car),
  }
end

local function bike_parts(bike, drivers)
  local front, back = bike.wheels[1], bike.wheels[2]
  for _, wheel in ipairs(bike.wheels) do
    table.insert(wheel.object, physics.SphereCollider { enabled = false, radius = wheel.radius })
  end
  return {
    physics.Body { mass = 1000, inertia = { 450, 400, 110 }, angularDrag = 10, frozenRotation = "Z" },
    BikeControl_KRV {
      bikeWheels = {
        wheels = {
          wheelFront = front.object, wheelBack = back.object, AxleFront = ref "AxleFront", AxleBack = ref "AxleRear",
        },
        setting = { Radius = front.radius },
      },
      bikeLights = { brakeLights = { ref "BrakeLamp" } }, bikeSounds = NOISES,
      bikeParticles = lists.with(BOOST, { brakeParticlePrefab = tyre_smoke }),
      bikeSetting = { MainBody = bike.body, bikeSteer = bike.steering, hitGround = GROUNDS, stiffness = 2 },
    },
    BikeComponents(cabin(bike, drivers, { distance = 5.5, height = 1.5, Angle = 10 })),
  }
end

local function handle(vehicle, name, is_bike, is_police)
  local record = {
    KRV = true, Car = not is_bike, Bike = is_bike, Police = is_police, handleTrigger = ref "Handle",
    door = vehicle.door, sitPoint = ref "SitPoint", m_Bike_Sit_PRS = ref "SitPoint", m_AIVehicle = ref(name),
    HUD = ref "Marker",
  }
  local own = is_bike and { "bikeComponents", "m_BikeControl" } or { "carComponents", "m_VehicleControl" }
  for _, field in ipairs(own) do record[field] = ref(name) end
  return zone({
    name = "Handle", tag = "HandleTrigger", position = on_road(vehicle.entry[1], vehicle.entry[3]),
    rotation = { 0, is_bike and 30 or 90, 0 }, my_KRV_InOut(record),
  }, HANDLE_REACH)
end

local function volumes(vehicle, name)
  local center, size = on_model(vehicle.hull.center), vehicle.hull.size
  local function around(margin)
    return physics.BoxCollider {
      center = center, size = { size[1] + margin, size[2] + 0.4, size[3] + 2 * margin }, isTrigger = true,
    }
  end
  return {
    object {
      name = "Hull", tag = "Vehicle", physics.BoxCollider { center = center, size = size, friction = 0.2 },
      KRV_Ai_Collider { Ai_Collider = true, KRV_AI_Emy = ref(name) },
    },
    object { name = "Bumper", layer = "Strike", shown = false, around(0.5), TPC_Hit_Box { _Traffic = true } },
    object { name = "Collector", layer = "IgnoreRay", shown = false, around(1.2), KRV_Ai_Collector {} },
  }
end

local function fittings(vehicle, is_bike)
  local nose, tail = vehicle.hull.center[3] + vehicle.size[3] / 2, vehicle.hull.center[3] - vehicle.size[3] / 2
  local parts = {
    object { name = "Eyes", position = { 0, 0.1, nose - 0.5 } },
    object { name = "FrontView", position = { 0, 0.6, nose } },
    object { name = "HighView", position = { 0, 8, -10 }, rotation = { 28, 0, 0 } },
    -- Looks back over the roof, past the middle of the car, at what follows it.
    object {
      name = "RearView", position = { 0, 2.2, nose + 1 }, RearLookAt_KRV { target = ref "Eyes", position = REAR_LOOK },
    },
    object {
      name = "BrakeLamp", position = { 0, 0.1, tail - 0.4 },
      render.Light { kind = "Point", color = "#280202", range = 1.6 },
    },
    object { name = "Marker", kits.MapMarker { icon = signs.map_dot "main", staysOnRim = false } },
    sound("Engine", is_bike and sounds.engine_bike or sounds.engine, { loop = true, playOnEnable = true }),
    sound("Horn", sounds.horn), sound("Crash", sounds.crash), sound("Nitro", sounds.nitro),
  }
  -- Walkers step round the vehicle as round a row of posts as wide as it is, and do not shove it along.
  local width, length = vehicle.size[1], vehicle.size[3]
  local posts = math.ceil(length / width)
  for index = 1, posts do
    local ahead = tail + width / 2 + (index - 1) * (length - width) / math.max(posts - 1, 1)
    table.insert(parts, object { name = "Footprint", position = { 0, 0, ahead }, nav.Obstacle { radius = width / 2 } })
  end
  for index, pipe in ipairs(vehicle.exhausts) do
    table.insert(parts, object {
      name = "Exhaust" .. index, position = on_model(pipe),
      render.Particles {
        look = "Flame", fade = { "#FFFFFF", "#29C5F6", "#2F78E000" }, size = { 0.25, 0.35 }, growth = 0.3, rate = 0,
        attached = true, direction = { 0, 0, -1 }, spread = 3, speed = { 4, 6 }, lifetime = 0.2,
      },
    })
  end
  return parts
end

--- The list and the fields of a vehicle's root. Options: name, model, paint (the model's options), kind (a flag of
--- KRV_AI_Enemy), drivers (looks), and further fields for its components: driver, removal and target.
--- The second result is the art.vehicles model.
function chassis.describe(o)
  local vehicle, is_bike = vehicles[o.model](o.paint or {}), o.model == "motorbike"
  local drivers = {}
  for index, look in ipairs(o.drivers or {}) do
    drivers[index] = people.figure(look, {
      name = "Driver", anim.Animator { graph = is_bike and astride or seated },
      audio.Source { playOnEnable = false, spatialBlend = 1 },
    })
  end
  vehicle.object.position = on_model { 0, 0, 0 }
  table.insert(vehicle.body, object { name = "SitPoint", position = vehicle.driver })
  return {
    name = o.name, tag = "TrafficCar", layer = "Vehicle",
    AIVehicle(lists.with({
      vehicleStatus = "AI", forwardSpeed = is_bike and 1.8 or 1.5, steerSpeed = 2, nextNodeDistance = 9,
      raycastPoint = ref "Eyes", rayCastLentgh = 8, rayCastAngle = 3,
      layerMask = { "Vehicle", "Player", "Enemy", "Building", "Default" },
      DisTance_xXx = 10, HitBox = ref "Bumper", Ai_Collect_Obj = ref "Collector",
    }, o.driver)),
    (is_bike and bike_parts or car_parts)(vehicle, drivers),
    DestroyGameObject(lists.with({ vehicle = true }, o.removal)),
    targets.vehicle { kind = o.kind, model = o.model, height = chassis.ROOT_HEIGHT, fields = o.target },
    vehicle.object, drivers, volumes(vehicle, o.name), fittings(vehicle, is_bike),
    handle(vehicle, o.name, is_bike, o.kind == "PoliceCar"),
  }, vehicle
end

return chassis
