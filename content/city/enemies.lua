-- The pools of robots and gunships with their spawner, and the traffic.
local blasts = require "city.blasts"
local form = require "city.forms.form"
local kit = require "ui.kit"
local lists = require "art.lists"
local livery = require "art.mechs.livery"
local motion = require "art.people.motion"
local palette = require "art.palette"
local raiders = require "art.mechs.raiders"
local shots = require "city.shots"
local sounds = require "art.sounds"
local states = require "traversal.states"
local threats = require "city.threats"
local town = require "city.town"
local vehicles = require "art.vehicles"

local enemies = {}

local ROBOTS, BOSSES, GUNSHIPS, CARS = 8, 2, 5, 7
local BOSS_NOTICE = 32 -- Metres from a boss at which the hero is told that it is near.
local SIGHT = kit.icon_picture("crosshairs", "danger")

local point = form.point

--- The `Enemy` of the object `name`, with the parts that all enemies have. `size` is { width, height, length }.
local function target(name, size, fields)
  local middle = { 0, size[2] / 2, 0 }
  local aim = point("MissileTarget", middle)
  local sight = kit.world_canvas {
    name = "TargetIcon", shown = false, position = middle, size = 100, scale = 0.022, faces_camera = true,
    on_top = true,
    kit.image { picture = SIGHT },
  }
  local cocoon = shots.cocoon({ size[1] * 0.75, size[2] * 0.65, size[3] * 0.65 }, middle[2])
  return {
    Enemy(lists.with({
      DestroyOnDead = false, MissileTarget = aim, TargetCanvas = sight, DestroyParticles = blasts.kill,
      DestroySound = sounds.explosion, AutoDestroyTime = 3,
    }, fields)),
    Web_AIE_S { Robot = true, obJ = ref(name), AiE_web = cocoon, HolD = 0.25, DammAge = 500 },
    aim, sight, cocoon,
  }
end

local function gunfire(fields)
  return lists.with({
    Bullet = shots.enemy_bullet, MuzzleParticles = blasts.enemy_muzzle, FireForce = shots.force(24), Damage = 1,
    FirePoints = { ref "LeftMuzzle", ref "RightMuzzle" },
  }, fields)
end

local robot_graph = states.graph("Raider", states.walking(), {
  layers = { {
    layer = "Guns", weight = 1, mask = { "LeftUpperArm", "RightUpperArm" },
    { "Aim", motion.new { name = "Aim", { 0, { arms = { 25, 8, 0 }, elbows = 68 } } } },
  } },
})

--- The two builds of walker: the looks, the height of the body and the width of its capsule.
local WALKERS = {
  robot = { look = raiders.robot, height = 2.8, radius = 0.65 },
  boss = { look = raiders.boss, height = 4.4, radius = 1 },
}

local wrecks = {}
for kind, walker in pairs(WALKERS) do
  local hull = { center = { 0, walker.height * 0.48, 0 }, size = { walker.radius * 1.7, walker.height * 0.96, 0.7 } }
  -- A boss's wreck spits sparks all the while it burns.
  local sparking = kind == "boss"
    and object { name = "Sparking", position = hull.center, instantiate { bullets = blasts.sparks } }
  wrecks[kind] = blasts.wreck(kind == "boss" and "BossWreck" or "RobotWreck", walker.look(), hull, sparking,
    kind == "boss")
end

--- A walker that shoots from both arms. Its health and pace are set by the level's row of `city.threats`.
local function walker(kind, name)
  local build = WALKERS[kind]
  local height, scale = build.height, build.height / WALKERS.robot.height
  local arms = 1.65 * scale
  local figure = build.look { name = name, tag = "Enemy", layer = "Enemy", shown = false }
  local paint = kind == "robot" and Zom_Rnd { Mat = livery.raider_paints, All = livery.painted(figure) }
  local parts = {
    paint or false,
    physics.Body { mass = 150 * scale, frozenRotation = "All" },
    physics.CapsuleCollider { radius = build.radius, height = height, center = { 0, height / 2, 0 }, friction = 0 },
    anim.Animator { graph = robot_graph },
    nav.Agent { speed = 6.5, stoppingDistance = 13, radius = 1.2, turnsObject = false },
    ThirdPersonCharacternew { Once = true }, AICharacterControlnew { target = ref "Spidy" },
    target(name, { build.radius * 2.3, height, build.radius * 2.3 }, gunfire {
      isRobot = true, isShootingEnemy = true, Player = ref "Spidy", Health = 100, DeadObject = wrecks[kind],
      FireDirection = ref "Sights", FireDelay = 1.7, BulletDisperse = 4,
    }),
    point("LeftMuzzle", { -0.45 * scale, arms, 1.2 * scale }),
    point("RightMuzzle", { 0.45 * scale, arms, 1.2 * scale }),
    point("Sights", { 0, arms, 0 }, { 2.5, 0, 0 }),
    kind == "boss" and object {
      name = "Presence", tag = "Boss", layer = "Trigger",
      physics.SphereCollider { radius = BOSS_NOTICE, center = { 0, height / 2, 0 }, isTrigger = true },
    } or false,
  }
  for _, part in ipairs(parts) do table.insert(figure, part) end
  return figure
end

local function robot(name) return walker("robot", name) end

local function boss(name) return walker("boss", name) end

local function wreck_of(name, vehicle, big) return blasts.wreck(name, vehicle.object, vehicle.hull, false, big) end

local gunship_wreck = wreck_of("GunshipWreck", raiders.gunship(), true)

local function gunship(name)
  local launcher = point("Launcher", { 0, 0.6, 3.8 })
  return object {
    name = name, tag = "Enemy", layer = "Enemy", shown = false,
    physics.Body { mass = 1500, useGravity = false, frozenRotation = "All", frozenPosition = "Y" },
    physics.BoxCollider { center = { 0, 1.4, -0.4 }, size = { 3.4, 3, 6 }, friction = 0 },
    FlyingEnemyAI { MoveSpeed = 9, turnSpeed = 110, StoppingDistance = 26, velocityDropRate = 0.95 },
    target(name, { 3.4, 3, 6 }, {
      isHelicopter = true, itsMissile = true, Health = 150, maxDistanceLimit = 110, DeadObject = gunship_wreck,
      DestroyParticles = blasts.big_kill, DestroySound = sounds.big_explosion,
      Bullet = shots.enemy_missile, FirePoints = { launcher }, FireDirection = launcher, FireDelay = 2.8, Damage = 1,
    }),
    audio.Source { clip = sounds.rotor, loop = true, volume = 0.5, spatialBlend = 1, minDistance = 12 },
    form.running(raiders.gunship()).object, launcher,
  }
end

local function pool(name, count, build)
  local members = {}
  for index = 1, count do members[index] = build(name .. index) end
  return members
end

local function traffic_car(name, build, fields, extras)
  local vehicle, wheels = build(), {}
  for index, wheel in ipairs(vehicle.wheels) do wheels[index] = wheel.object end
  return template {
    name = name, tag = "Car", layer = "Enemy",
    physics.Body { mass = 1500, useGravity = false, frozenPosition = "All", frozenRotation = "All" },
    physics.BoxCollider { center = vehicle.hull.center, size = vehicle.hull.size, friction = 0.1 },
    kits.TrafficCar { wheels = wheels, length = vehicle.size[3] },
    target(name, vehicle.size, lists.with({
      Car = true, Gray = true, Health = 100, DeadObject = wreck_of(name .. "Wreck", build()),
    }, fields)),
    vehicle.object, extras or false,
  }
end

local function civilian(kind, color)
  return traffic_car(kind, function() return vehicles[kind] { color = color } end, { isTraffic = true })
end

local function raider_car()
  local gun = raiders.turret {
    name = "Gun", position = { 0, 1.85, -0.4 },
    point("LeftMuzzle", { -0.18, 0.3, 2.9 }), point("RightMuzzle", { 0.18, 0.3, 2.9 }),
  }
  return traffic_car("RaiderCar", raiders.car, gunfire {
    isEnemyCar = true, COBSTC = 0.75, GunObject = gun, FireDirection = gun, FireDelay = 2, BulletDisperse = 3,
    AIVehicleShootingDistance = 24,
  }, gun)
end

local function traffic()
  return object {
    name = "Traffic",
    kits.Traffic {
      lanes = town.lanes, count = CARS, nearest = 35, farthest = 90, stopFor = { "Player", "Enemy" },
      cars = { civilian("taxi"), raider_car(), civilian("hatchback", palette.coral), civilian("van", palette.lilac) },
    },
  }
end

--- The object "Battle", which a pause hides, and the list of all pooled enemies.
function enemies.battle()
  local robots, bosses = pool("Robot", ROBOTS, robot), pool("Boss", BOSSES, boss)
  local gunships = pool("Gunship", GUNSHIPS, gunship)
  local all, points = lists.flatten({ robots, bosses, gunships }, {}), town.enemy_spawn_points()
  local battle = object {
    name = "Battle",
    object {
      name = "Spawner",
      EnemiesSpawner {
        Player = ref "SpawnAnchor", AllEnemies = all, EnemiesSpawnPoints = points, Active_Time = 1.5,
        Fly_Obj_Allow = true, Fly_Obj_Ring = ref "SkyHoops", Max_Robot_Distance = 24, Max_Helicpter_Distance = 55,
        Min_Helicpter_Height = town.CRUISING_HEIGHT - 1, Max_Helicpter_Height = town.CRUISING_HEIGHT + 0.5,
      },
      ThreatLevels {
        Spawner = ref "Spawner", HealthBar = ref "HealthBar", Robots = robots, Bosses = bosses, Gunships = gunships,
        Shoot = threats.shoot, Transform = threats.transform,
      },
      points,
    },
    -- Where the spawner measures from: the hero, or the car when he is not about.
    object { name = "SpawnAnchor", SpawnerPositions { Robot = ref "Spidy", Vehicle = ref "CarRun" } },
    object { name = "Raiders", shown = false, robots, bosses, gunships },
    traffic(),
  }
  return battle, all
end

return enemies
