-- The kinds of enemy, by the letters that the levels use for them.

local clip = require "art.animation.clip"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local graphs = require "fight.fighters.graphs"
local kit = require "ui.kit"
local challenge = require "fight.levels.challenge"
local items = require "fight.levels.items"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local parts = require "fight.fighters.parts"
local people = require "art.people"
local robot = require "art.people.robot"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local enemies = {}

local MOST_GUARD = 50 -- in a hundred: a foe who blocked more would only fall to powers

local pistol = shapes.group { color = palette.charcoal,
  shapes.box { size = { 0.05, 0.07, 0.3 }, at = { 0, 0.08, 0.1 } }, shapes.box { size = { 0.045, 0.14, 0.06 } },
}
local minigun = shapes.group {
  shapes.box { size = { 0.2, 0.2, 0.35 }, at = { 0, 0.05, 0.1 }, bevel = 0.03, color = palette.crimson },
  shapes.rod {
    from = { 0.06, 0, 0.2 }, to = { 0.06, 0, 0.85 }, radius = 0.025, copies = 5, spin = { 0, 0, 72 },
    color = palette.steel,
  },
}
local grenade = shapes.sphere { radius = 0.14, sides = 6, rings = 4, color = palette.red, glow = 0.5 }
local net = shapes.torus {
  radius = 0.42, thickness = 0.05, sides = 8, rings = 3, at = { 0, 0.4, 0 }, turn = { 12, 0, 0 },
  copies = 6, step = { 0, 0.22, 0 }, color = palette.white, glow = 0.5,
}
local beam = shapes.rod { from = { 0, 0, 0 }, to = { 0, 0, 7 }, radius = 0.012, color = palette.red, glow = 1 }

local function war_machine(armour)
  local look = robot {
    armour = armour, accent = palette.red, frame = palette.black, light = palette.yellow, crest = "horns",
  }
  look.size = 1.45
  return look
end

local RANGED = { attackRangeDistance = 4.8, midRangeDistance = 5, farRangeDistance = 6, PickRandomAttack = true }

-- `attacks` are { trigger, damage, seconds [, knocks down] }, the ranged ones first.
local KINDS = {
  t = {
    name = "Thug", looks = { "thug_1", "thug_2" }, health = 40, attacks = { { "Jab", 4, 0.8 }, { "Punch", 5, 0.95 } },
  },
  w = { name = "Kicker", looks = { "thug_4" }, health = 36, attacks = { { "Kick", 6, 1.2 }, { "Jab", 4, 0.8 } },
    female = true, mind = { walkSpeed = 2.4, attackInterval = 0.8 },
  },
  b = { name = "Bouncer", looks = { "thug_3" }, health = 58, attacks = { { "Punch", 6, 0.95 }, { "Kick", 7, 1.2 } },
    mind = { defendChance = 25 },
  },
  g = { name = "Gunner", looks = { "thug_2", "thug_1" }, health = 32, gun = pistol,
    attacks = { { "Shoot", 6, 1.5 }, { "Kick", 5, 1.2 } }, mind = lists.with(RANGED, { GunEnemy = true }),
  },
  q = { name = "Quaker", looks = { "brute" }, health = 85, radius = 0.45, quakes = true,
    attacks = { { "Quake", 9, 1.4 }, { "Punch", 7, 0.95 }, { "Smash", 10, 1.1, true } },
    mind = lists.with(RANGED, { BE_DistancePower = true, DisPowerTotal = 1, defendChance = 15 }),
  },
  B = {
    name = "Boss", entrance = true, leaves = items.health, looks = { war_machine(palette.charcoal), war_machine(palette.purple), war_machine(palette.gold) },
    health = 210, radius = 0.5, quakes = true, gun = minigun,
    attacks = {
      { "Quake", 10, 1.4 }, { "Burst", 5, 1.6 }, { "Grenade", 0, 1.2 }, { "Punch", 8, 0.95 },
      { "Smash", 12, 1.1, true },
    },
    mind = lists.with(RANGED, {
      IsBoss = true, BE_DistancePower = true, DisPowerTotal = 3, defendChance = 30, canDefendDuringAttack = true,
      KnockbackForce = 1.5, KnockdownUpForce = 2.2, KnockdownTimeout = 0.2, hitRecoveryTime = 0.3,
    }),
  },
}

local function bar_clip(name, size) return clip.new { name = name, { 0, { ["Holder:scale"] = size } } } end
local bar_graph = graph.new { { "Up", bar_clip("Up", 1) }, { "Down", bar_clip("Down", 0) } }

local function health_bar(height, width)
  local bar = kit.bar { size = { width, 22 } }
  return object { name = "HealthBar", position = { 0, height, 0 },
    anim.Animator { graph = bar_graph },
    object { name = "Holder", kit.world_canvas { faces_camera = true, size = { width, 22 }, scale = 0.007, bar } },
  }
end

local LANDINGS = { sounds.smash, sounds.heavy_hit }

-- The chest and head of a big foe bend toward where its gun aims, which is the hero.
local function bent_toward(sight)
  return HeadLookController { ATarget = sight,
    segments = {
      { firstTransform = ref "Spine", lastTransform = ref "Chest", maxBendingAngle = 25, responsiveness = 4 },
      { firstTransform = ref "Head", lastTransform = ref "Head", bendingMultiplier = 0.8, maxBendingAngle = 50 },
    },
  }
end

local function quake_effects(gun, blow, held)
  local fields = {
    LandEffect = parts.flash("Impact", 1, { effects.shock_wave { scale = 0.4 }, parts.any_sound(LANDINGS) }),
    MountainPos = object { name = "RidgePlace", position = { 0, 0, 2.9 } },
    MountainEffect = parts.flash("Ridge", 0.7, {
      parts.sensor({ 1, 1.2, 4.4 }, { 0, 0.6, 0 }), PDamagrTPalyer { damage = blow }, parts.spikes { 0, 0, 0.9 },
    }),
    EffectOnBody = parts.flash("Rage", 0.8, {
      effects.transformation { position = { 0, 1.2, 0 }, scale = 0.5, color = palette.red },
    }),
    GrenadSpwanPoint = object { name = "GrenadeStart", position = { 0, 2, 0.9 }, rotation = { -25, 0, 0 } },
  }
  local placed = {}
  for _, part in pairs(fields) do placed[#placed + 1] = part end
  fields.MiniGun, fields.InHandGrenade = gun, held
  return { BossFighterAnim(fields), placed }
end

--- A hidden enemy. `variant` chooses among its kind's looks.
function enemies.build(letter, level, variant, position)
  local kind = KINDS[letter]
  local look = kind.looks[variant % #kind.looks + 1]
  local height = (kind.radius and kind.radius * 5.6 or 2.1) + 0.1
  local growth = challenge.of(level)
  local health = math.floor(kind.health * growth.health)
  local attacks = {}
  for index, entry in ipairs(kind.attacks) do
    local damage = math.floor(entry[2] * growth.damage)
    attacks[index] = parts.attack(entry[1], damage, entry[3], {
      knockDown = entry[4], collDistance = kind.radius and 1.3,
    })
  end

  local body, capsule = table.unpack(parts.body(kind.radius or 0.36))
  local bar_holder = health_bar(height, kind.radius and 200 or 130)
  local upright = object { name = "Upright", rotation = { 0, 90, 0 } }
  local web = model.part { name = "Net", mesh = net, shown = false, scale = (kind.radius or 0.36) / 0.36,
    NetMeshOff { OffTime = 3, EAI = ref(kind.name) },
  }
  local mind = EnemyAI(lists.with({
    enableAI = true, rb = body, capsule = capsule, CollisionLayer = parts.GROUND, currentDirection = "Left",
    AttackList = attacks, HpCanvas = bar_holder, DummyRotation = upright, net = web, MeshRender = ref "Chest",
    enemyName = kind.name, sightDistance = 30, zSpreadMultiplier = 0.4, hitZRange = 1.6,
    KnockbackForce = 2.6, KnockdownUpForce = 3.3, KnockdownTimeout = 0.6, standUpTime = 0.8, hitRecoveryTime = 0.5,
  }, kind.mind))
  mind.attackInterval = (mind.attackInterval or 1) * growth.pause
  mind.defendChance = math.min(MOST_GUARD, (mind.defendChance or 0) + growth.guard)

  local gun = kind.gun and model.part { name = "Gun", mesh = kind.gun }
  local laser = gun and parts.flash("Laser", 0.65, { render.MeshRenderer { mesh = beam, castShadows = false } })
  -- The gunner's aim turns the muzzle to the hero; a point far along it is what the head looks at.
  local sight = gun and object { name = "Sight", position = { 0, 0, 6 } }
  local muzzle = gun and object { name = "Muzzle", position = { 0.1, height * 0.66, 0.8 }, laser, sight }
  local gunner = gun and EnemyCombat {
    Gun = gun, EnemyAi = mind, BulletSawnPoint = muzzle, DummyRotation = upright, LaserObj = laser,
    BulletDamage = attacks[kind.quakes and 2 or 1],
  }
  local held = kind.quakes and model.part { name = "HeldGrenade",
    mesh = grenade, shown = false, HideObject { OffDelay = 1 },
  }
  mind.animator = parts.unit_animator { EA = mind, EAI = mind, E_combat = gunner }
  local model_animator = anim.Animator { graph = graphs.enemy, applyRootMotion = false }
  local looking = sight and (kind.quakes and bent_toward(sight) or NeckRotate {
    animator = model_animator, LookTarget = sight,
  })
  mind.GFX = people.figure(look, { name = "Model",
    attach = { RightGrip = { gun or false, held or false }, Chest = kind.female and FemaleNow {} or nil },
    model_animator, mind.animator, looking or false, bar_holder, muzzle or false,
    kind.quakes and quake_effects(gun, lists.with(attacks[1], { knockDown = true }), held) or false,
  })
  return object { name = kind.name, tag = "Enemy", layer = "Enemy", shown = false, position = position,
    body, capsule, mind, gunner or false,
    HealthSystem { MaxHp = health, CurrentHp = health, FillerImage = ref "Fill", dummyPos = bar_holder },
    mind.GFX, upright, web, parts.blob_shadow(kind.radius or 0.36),
    kind.entrance and CameraTargetSwitch {} or false,
    kind.leaves and SpawnItemOnDestroy { itemToSpawn = kind.leaves } or false,
  }
end

--- One grenade of the bosses' pool, and its blast.
function enemies.grenade()
  local fire = effects.blast { scale = 0.7, emitter = { playOnEnable = false } }
  local blast = parts.flash("Blast", 0.9, {
    fire, ParticleEnabler { Particles = parts.emitters_of(fire) }, audio.Source { clip = sounds.explosion },
    parts.sensor({ 2.6, 2, 2.6 }, { 0, 0.5, 0 }),
    PDamagrTPalyer { damage = parts.attack("", 12, 0, { knockDown = true, DefenceOverride = true }) },
  })
  local body = physics.Body { drag = 0.8, angularDrag = 8 }
  -- On this layer it bounces off the ground only.
  return model.part { name = "Grenade", layer = "UI", mesh = grenade, shown = false,
    body, physics.SphereCollider { radius = 0.14 },
    GrenadeSc { Rig = body, ForwardForce = 5, Effect = blast, BlastTime = 1.6 },
  }, blast
end

return enemies
