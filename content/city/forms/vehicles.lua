-- The forms that drive and fly: car, tank, flying car and helicopter.
local blasts = require "city.blasts"
local cameras = require "city.forms.cameras"
local car = require "kits.car"
local form = require "city.forms.form"
local machines = require "art.mechs.machines"
local shots = require "city.shots"
local sounds = require "art.sounds"
local town = require "city.town"

local vehicles = {}

local function engine(kind)
  local race = audio.Source { loop = true, volume = 0 }
  local brake = audio.Source { loop = true, volume = 0 }
  return object {
    name = "Engine", race, brake, kits.CarSound { engine = race, skid = brake },
    Sound_CarTank {
      [kind] = true, S_Race = race, S_Break = brake,
      Car_R = sounds.engine_sport, Tank_R = sounds.engine_heavy, CT_Break = sounds.skid,
    },
  }
end

--- A drivable form; its collider's object has the name by which the roadside points know it.
local function driven(name, vehicle, mass, handling, parts)
  local missiles = form.missiles(parts.launcher, ref(name .. "Controls/Missile"))
  local player = form.player(name, vehicle.object, { MissileWeaponSystem = missiles })
  vehicle.object = form.transforming(vehicle.object, 2.6)
  return car.drivable {
    name = name, tag = "Player", layer = "Player", shown = false, model = vehicle, mass = mass, handling = handling,
    engine = false, hull = { name = name .. "(Clone)", tag = "Player" },
    player, missiles, table.unpack(parts),
  }
end

function vehicles.car()
  return driven("CarRun", form.running(machines.car()), 1500, { topSpeed = 21, acceleration = 14, cornering = 20 }, {
    launcher = { 0, 2.2, 1.5 }, engine "Car", form.machine_guns(machines.GUN), form.sights { 0, 1, 22 },
  })
end

function vehicles.tank()
  local tank = machines.tank()
  local periscope = cameras.lens { name = "Periscope", shown = false, position = { -0.1, 1.45, -0.7 } }
  periscope[1].depth = 1
  table.insert(tank.turret, { periscope, form.sights { 0, 0.4, 24 } })
  return driven("Tank", tank, 6000, car.handling.tank, {
    launcher = { 0, 3, 1.5 }, engine "Tank", form.machine_guns { 0.7, 1.1, 2.5 },
    TankMiniController {
      Hull = tank.turret, HullRotationSpeed = { 0, 80, 0 }, hullCamera = periscope, Tank_Camera = ref "TankCameraLens",
      iLeft = ref "TurretLeft/Icon", iRight = ref "TurretRight/Icon", Temp = ref "Controller",
      tankTreadMesh = tank.treads[1], tankTreadMesh2 = tank.treads[2], treadSpeed = 1 / tank.link_length,
    },
    form.weapon("Cannon", {
      weaponTypes = "TankCanon", CanonFirePoint = tank.muzzle, CanonFireDirection = tank.muzzle, Bullet = shots.shell,
      FireForce = shots.force(70), FireDelay = 0.8, Damage = 200, FireEffectParticles = blasts.cannon_muzzle,
      HitExplosionParticles = blasts.shell, ShotSoundClip = sounds.cannon,
    }),
  })
end

local HEIGHT_RANGE, HEIGHT_EASE = 25, 1.5 -- Metres that the height slider adds, and how quickly the car follows it.

--- A form that flies. One `by_slider` keeps its height by the slider of its controls, and has no up and down buttons.
local function flown(name, craft, sound, muzzle, by_slider)
  local controls = name .. "Controls"
  local buttons = not by_slider
  return object {
    name = name, tag = "Player", layer = "Player", shown = false,
    physics.Body {
      mass = 1000, useGravity = false, drag = 1.3, angularDrag = 5, frozenPosition = "Y", frozenRotation = "XZ",
      inertia = { 1000, 1000, 1000 },
    },
    physics.BoxCollider { center = craft.hull.center, size = craft.hull.size, friction = 0 },
    audio.Source { clip = sound, loop = true, volume = 0.45 },
    HelicopterController {
      thIs = ref(name), CoM = ref "Balance", crashSound = sounds.crash,
      iUp = buttons and ref(controls .. "/Up/Icon"), iDown = buttons and ref(controls .. "/Down/Icon"),
      Up_Speed = 9, Down_Speed = 12, Set_Up_Value = town.CRUISING_HEIGHT, Set_min_Y_Value = town.CRUISING_HEIGHT,
      TurnForce = 8, turnTiltForcePercent = 1.85, ForwardForce = 32, ForwardTiltForce = 3, TurnTiltForce = 32,
    },
    form.player(name, craft.object), form.transforming(craft.object, 3, sounds.transform_3),
    form.point("Balance", craft.hull.center),
    form.machine_guns(muzzle, shots.air_bullet), form.missiles { 0, 1.4, 3.8 }, form.sights { 0, 1, 26 },
    by_slider and my_Fly_UD {
      slider = ref(controls .. "/HeightControl/Height"), xXx = ref(name), Reset = true, speed = HEIGHT_EASE,
      minY = town.CRUISING_HEIGHT, maxY = town.CRUISING_HEIGHT + HEIGHT_RANGE,
    } or false,
  }
end

function vehicles.flying_car()
  return flown("CarFly", form.running(machines.flying_car()), sounds.jet, machines.GUN, true)
end

function vehicles.helicopter()
  local craft = form.running(machines.helicopter())
  return flown("Helicoper", craft, sounds.rotor, craft.guns[2])
end

return vehicles
