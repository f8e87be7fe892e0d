-- The three heroes, in the order of their stored numbers.

local graphs = require "fight.fighters.graphs"
local model = require "art.model"
local palette = require "art.palette"
local parts = require "fight.fighters.parts"
local people = require "art.people"
local powers = require "fight.fighters.powers"
local shapes = require "art.shapes"

local attack = parts.attack

local DODGE_COOL_DOWN = 1

local sword = shapes.group {
  shapes.box { size = { 0.03, 0.95, 0.08 }, at = { 0, 0.6, 0 }, taper = { 1, 0.3 }, color = palette.cyan, glow = 0.8 },
  shapes.box { size = { 0.06, 0.04, 0.22 }, at = { 0, 0.11, 0 }, color = palette.gold },
  shapes.box { size = { 0.04, 0.22, 0.05 }, color = palette.navy },
}

local heroes = {
  {
    kind = "spider", type = "Spider", title = "SPIDER", color = palette.teal, look = "spider_1", health = 120,
    strength = 1,
  },
  {
    kind = "sword", type = "IronMan", title = "DEADX", color = palette.purple, health = 110, strength = 1.15,
    adverts = 2,
    look = "sword_hero", held = sword,
  },
  {
    kind = "strong", type = "Hulk", title = "MONSTER", color = palette.orange, health = 150, strength = 1.3,
    adverts = 3,
    look = "strong_hero",
  },
}

for _, hero in ipairs(heroes) do hero.powers = powers[hero.kind] end

--- The hero's figure. `spec` is the object's own description.
function heroes.figure(hero, spec)
  spec.attach = spec.attach or {}
  spec.attach.LeftGrip = hero.held and model.part { name = "Sword", mesh = hero.held } or nil
  return people.figure(hero.look, spec)
end

local function combat_of(hero)
  local function blow(trigger, damage, duration, fields)
    return attack(trigger, math.floor(damage * hero.strength + 0.5), duration, fields)
  end
  local function kick(trigger, damage, duration, fields)
    fields.hitSFX, fields.collDistance = "Kick", fields.collDistance or 1.1
    return blow(trigger, damage, duration, fields)
  end
  local low = { isGroundAttack = true, collHeight = 0.4, CollSize = 1.8 }
  return PlayerCombat {
    currentDirection = "Right", hitZRange = 1.4, KnockbackForce = 3.5, KnockdownUpForce = 4, KnockdownTimeout = 0.2,
    DodgeForceMultiplier = 1.5, hitThreshold = 0.4, hitRecoveryTime = 0.3,
    PunchCombo = {
      blow("Punch1", 5, 0.26, { forwardForce = 1.2 }), blow("Punch2", 6, 0.3, { forwardForce = 1.8 }),
      blow("Punch3", 10, 0.5, { forwardForce = 2, knockDown = true, hitSFX = "Heavy" }),
    },
    KickCombo = {
      kick("Kick1", 7, 0.38, { forwardForce = 1 }), kick("Kick2", 7, 0.38, { forwardForce = 1.8 }),
      kick("Kick3", 13, 0.62, { forwardForce = 2, knockDown = true }),
    },
    KickCumbo = kick("KickCumbo", 6, 1.05, { CollSize = 3.4, collDistance = 0.3 }),
    JumpKickData = kick("JumpKick", 11, 0.4, { knockDown = true, collHeight = 0.5, collDistance = 0.7 }),
    RunningPunch = blow("RunningPunch", 12, 0.55, { forwardForce = 7, knockDown = true, hitSFX = "Heavy" }),
    RunningKick = kick("RunningKick", 14, 0.5, { forwardForce = 9, knockDown = true }),
    GroundPunchData = blow("GroundPunch", 8, 0.55, low), GroundKickData = blow("GroundKick", 8, 0.55, low),
    hitVoiceSFX = "Grunt", knockdownVoiceSFX = "Grunt", deathVoiceSFX = "EnemyDeath", defenceHitSFX = "DefendHit",
    dropSFX = "Drop",
  }
end

-- The dodge comes first, then the powers that have a cover.
local function add_cool_downs(combat, hero)
  combat.FillParent, combat.CirCularFiller, combat.TimeTxt, combat.TimeToAgainClick = {}, {}, {}, {}
  for index, entry in ipairs { { button = "Dodge", cool_down = DODGE_COOL_DOWN }, table.unpack(hero.powers) } do
    if entry.cool_down then
      local cover = entry.button .. "/CoolDown"
      combat.FillParent[index], combat.TimeToAgainClick[index] = ref(cover), entry.cool_down
      combat.CirCularFiller[index], combat.TimeTxt[index] = ref(cover .. "/Ring"), ref(cover .. "/Seconds")
    end
  end
end

--- The hidden hero of play. Showing it also shows its own power buttons and shop.
function heroes.build(hero)
  -- The sword hero's wave leaves from in front of the hand, not from inside it.
  local muzzle = hero.held and object { name = "WaveStart", position = { 0, 0, 0.5 }, ProjectileSpawnPos {} }
  local combat, grip = combat_of(hero), object { name = "WeaponBone", muzzle or false }
  local ahead = object { name = "Ahead", rotation = { 0, -90, 0 } }
  local chest = object { name = hero.type .. "Chest", position = { 0, 1.3, 0 } }
  local above = object { name = "Above", position = { 0, 2.1, 0 } }
  local body, capsule = table.unpack(parts.body(0.36))
  local movement = PlayerMovement {
    currentDirection = "Right", CollisionLayer = parts.GROUND, walkSpeed = 4.4, runSpeed = 7.5, ZSpeed = 2.4,
    JumpForce = 6.2, AirMaxSpeed = 4, AirAcceleration = 6, jumpUpVoice = "Jump", rotationSpeed = 22,
  }
  combat.weaponBone, combat.DirectionChecking, combat.PlayerMov = grip, ahead, movement
  add_cool_downs(combat, hero)

  return object { name = hero.type, tag = "Player", layer = "Player", shown = false,
    body, capsule, UnitState {}, movement, combat,
    HealthSystem {
      MaxHp = hero.health, CurrentHp = hero.health, PlayerName = hero.title, FillerImage = ref "HeroHealth/Fill",
      dummyPos = above,
    },
    ObjectOnOff { JustOn = true, On = { ref(hero.type .. "Powers"), ref(hero.type .. "Shop") } },
    heroes.figure(hero, { name = hero.type .. "Model", rotation = { 0, -90, 0 }, attach = { RightGrip = grip },
      anim.Animator { graph = graphs.hero(hero.kind), applyRootMotion = false },
      parts.unit_animator { rb = body, combat = combat },
      hero.powers.build(combat),
    }),
    ahead, chest, above, parts.blob_shadow(0.36),
  }
end

return heroes
