-- The animator graphs of the heroes and the enemies. The clips' events are what makes a blow land.

local clips = require "art.people.clips"
local graph = require "art.animation.graph"
local moves = require "fight.fighters.moves"

local graphs = {}

local IN_PLACE = { 0, 0, 0 }
local QUICK = 0.05
local ENEMY_PACE = 0.55 -- Enemies wind up slowly enough to be blocked.

--- A state that the trigger of its own name starts from anywhere. `changes` go to the clip, `fields` to the state.
local function triggered(name, library, clip_name, changes, fields)
  local state = fields or {}
  state[1], state[2], state.on, state.fade = name, library.variant(clip_name, changes or {}), name, QUICK
  return state
end

local function striking(at, changes)
  changes = changes or {}
  changes.events = { { at - 0.1, "PlaySFX", "Swing" }, { at, "Check4Hit" } }
  return changes
end

local function reactions()
  return {
    triggered("Hit1", clips, "hit"), triggered("Hit2", clips, "hit_low"),
    triggered("KnockDown_Up", moves, "thrown_up", nil, { stay = true }),
    triggered("KnockDown_Down", moves, "coming_down", nil, { stay = true }),
    triggered("KnockDown_End", moves, "landed", nil, { stay = true }),
    { "StandUp", clips.get_up, speed = 1.4, next = "Ground" },
  }
end

--- Adds the lists of states to the description, declaring their triggers.
local function assemble(description, ...)
  for _, states in ipairs { ... } do
    for _, state in ipairs(states) do
      description[#description + 1] = state
      if state.on == state[1] then table.insert(description.triggers, state.on) end
    end
  end
  return graph.new(description)
end

local function walking(name, events) return clips.variant(name, { move = IN_PLACE, events = events }) end

local function hero_blows()
  local cyclone = { { 0.25, "Check4Hit" }, { 0.55, "Check4Hit" }, { 0.8, "KnockDown" }, { 0.83, "Check4Hit" } }
  return {
    triggered("Punch1", clips, "jab", striking(0.2), { speed = 1.4 }),
    triggered("Punch2", clips, "punch", striking(0.2), { speed = 1.3 }),
    triggered("Punch3", moves, "uppercut", striking(0.24)),
    triggered("Kick1", clips, "kick", striking(0.28), { speed = 1.3 }),
    triggered("Kick2", clips, "kick", striking(0.28, { mirror = true }), { speed = 1.3 }),
    triggered("Kick3", moves, "whirl", striking(0.4)),
    triggered("KickCumbo", moves, "cyclone", { events = cyclone }),
    triggered("RunningPunch", moves, "swing", striking(0.26)),
    triggered("RunningKick", moves, "flying_kick", striking(0.18)),
    triggered("GroundPunch", moves, "pound", striking(0.3)),
    triggered("GroundKick", moves, "stamp", striking(0.28)),
    triggered("Weapon", moves, "swing", striking(0.26)),
    triggered("Pickup", moves, "pick_up"),
    triggered("JumpUp", clips, "jump", { move = IN_PLACE }, { stay = true }),
    triggered("JumpKick", moves, "flying_kick", nil, { stay = true }),
  }
end

-- By the number that the hero writes into "DodgeDir".
local function dodges()
  local states = {}
  for index, name in ipairs { "back_flip", "roll", "duck_left", "duck_right" } do
    local clip = moves.variant(name, { events = { { 0.4, "StopNow" }, { 0.4, "DodgeEnd" } } })
    states[index] = { "Dodge" .. index, clip, on = "Dodge and DodgeDir == " .. index - 1, fade = QUICK }
  end
  return states
end

local function events(...) return { events = { ... } } end

local POWERS = {}

function POWERS.spider()
  return {
    triggered("WebReach", moves, "cast", events({ 0.01, "StopNow" }, { 0.16, "SpawnWeb" })),
    triggered("MoveTo", moves, "flying_kick"),
    triggered("WebAttack", moves, "whirl", events { 0.05, "DamageProvider" }, { speed = 1.4 }),
    triggered("WebPull", moves, "haul"),
    triggered("WebShoot", moves, "volley",
      events({ 0.01, "StopNow" }, { 0.2, "web_shoot_left" }, { 0.2, "PlaySFX", "Web" }, { 0.45, "web_shoot_right" })),
  }
end

-- The sword is in the left hand.
function POWERS.sword()
  local function left_handed(...) return { mirror = true, events = { ... } } end
  return {
    triggered("SwordReach", moves, "cast", left_handed { 0.01, "StopNow" }),
    triggered("Attack", moves, "swing",
      left_handed({ 0.12, "DamageProvider" }, { 0.12, "PlayEffect", 0 }, { 0.12, "PlaySFX", "Slash" }),
      { speed = 1.6 }),
    triggered("SwordHigh", moves, "rise_and_fall",
      left_handed({ 0.01, "StopNow" }, { 0.27, "DPSH", "Up" }, { 0.27, "PlayEffect", 0 }, { 0.8, "DPSH", "Down" })),
    triggered("WebShoot", moves, "swing",
      left_handed({ 0.01, "StopNow" }, { 0.26, "SpawnProjectile", "FightWave" }, { 0.26, "PlaySFX", "Slash" })),
  }
end

function POWERS.strong()
  local function quake(at, operation) return events({ 0.01, "StopNow" }, { at, operation }, { at, "CamShake", 0.4 }) end
  return {
    triggered("PRoadBlock", moves, "hurl", events({ 0.01, "StopNow" }, { 0.3, "PickStone" }, { 0.9, "ThrowStone" })),
    triggered("PGroundPunchSingle", moves, "slam", quake(0.6, "PG_EffectShow")),
    triggered("PClamp", moves, "clap", quake(0.45, "Clap_EffectShow")),
    triggered("PGroundThrow", moves, "heave", quake(0.42, "GThrow_EffectShow")),
  }
end

--- `kind` is "spider", "sword" or "strong".
function graphs.hero(kind)
  local free_to_walk = { { 0.01, "RunNow" }, { 0.3, "RunNow" } }
  local description = {
    parameters = {
      MovementSpeed = 0, DodgeDir = 0, isGrounded = true, Run = false, Falling = false, JumpInProgress = false,
      JumpKickActive = false, Defend = false, Death = false,
    },
    triggers = { "Dodge", "DodgeOff", "StandUp", "Idle", "Walk", kind == "sword" and "MoveTo" or nil },
    { "Ground", blend = "MovementSpeed",
      { 0, walking("guard", free_to_walk) }, { 2, walking("walk", free_to_walk) },
      { 4.4, walking("run", free_to_walk) }, { 7.5, walking("sprint", free_to_walk) },
    },
    { "Defend", clips.block, during = "Defend", fade = QUICK },
    { "Death", clips.die, on = "Death ~= 0", final = true },
    transitions = {
      { { "JumpUp", "JumpKick" }, "Ground", "not JumpInProgress", fade = 0.1 },
      { "KnockDown_End", "StandUp", "StandUp" },
    },
  }
  return assemble(description, hero_blows(), dodges(), reactions(), POWERS[kind]())
end

local function enemy_attacks()
  local function slow(speed) return { speed = speed or ENEMY_PACE } end
  local function shots(first, count)
    local list = { { 0.02, "LarerOn" }, { 1.5, "OffLookAt" } }
    for shot = 0, count - 1 do table.insert(list, { first + 0.25 * shot, "SpawnProjectile_Enemy", "FightBullet" }) end
    return { events = list, loop = false }
  end
  return {
    triggered("Jab", clips, "jab", striking(0.2), slow()),
    triggered("Punch", clips, "punch", striking(0.2), slow()),
    triggered("Kick", clips, "kick", striking(0.28), slow()),
    triggered("Smash", moves, "slam", striking(0.6)),
    triggered("Shoot", clips, "aim", shots(0.8, 1), slow(1.2)),
    triggered("Burst", clips, "aim", shots(0.8, 3), slow(1.2)),
    triggered("Quake", moves, "slam", events(
      { 0.01, "MiniGunOnOff" }, { 0.01, "BodyEffecOn" }, { 0.6, "LandEffectShow" }, { 0.62, "ShowMountain" }
    ), slow(0.75)),
    triggered("Grenade", moves, "lob",
      events({ 0.01, "MiniGunOnOff" }, { 0.1, "HandGrenadeOn" }, { 0.7, "SpawnGrenade" })),
  }
end

-- An enemy's "MovementSpeed" is the square of its speed, negative backwards.
graphs.enemy = assemble({
  parameters = { MovementSpeed = 0, run = false, isDead = false },
  triggers = { "Idle", "StandUp" },
  { "Ground", blend = "MovementSpeed",
    { -1.4, walking "walk_back" }, { 0, clips.guard }, { 3, walking "walk" }, { 10, walking "run" },
  },
  transitions = { { { "KnockDown_End", "KnockDown_UpSky", "GroundHit" }, "StandUp", "StandUp" } },
}, {
  triggered("Death", clips, "die", nil, { final = true }),
  triggered("Defend", clips, "block", { length = 0.45, events = { { 0.4, "Ready" } } }),
  triggered("KnockDown_UpSky", moves, "tossed", nil, { stay = true }),
  triggered("GroundHit", moves, "landed", nil, { stay = true }),
  triggered("Stun", moves, "struggle"),
  triggered("Pull", moves, "dragged"),
}, reactions(), enemy_attacks())

return graphs
