-- The town's people: who they are, how they move, and how they take being attacked.
local clips = require "art.people.clips"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local lists = require "art.lists"
local flashes = require "openworld.flashes"
local signs = require "openworld.signs"
local sounds = require "art.sounds"
local stances = require "art.people.stances"
local targets = require "openworld.targets"
local walker = require "openworld.people.walker"
local weapons = require "openworld.people.weapons"

local townsfolk = {}

local HEIGHT = 1.85
local FLINCH = { "Hit", clips.hit, on = "Hit", fade = 0.05 }

-- The agent moves a walker, so his clips tell it their pace.
local function roaming(name, gait, speed)
  local paced = { tracks = { [":nav.Agent.speed"] = { { 0, speed } } } }
  return graph.new {
    name = name, triggers = { "Hit" },
    parameters = { Forward = 0, Turn = 0, Jump = 0, JumpLeg = 0, Crouch = false, OnGround = true },
    { "Grounded", blend = "Forward", { 0, clips.variant("idle", paced) }, { 0.5, clips.variant(gait, paced) } },
    FLINCH,
  }
end

local function fighting(name, stance, attack, run)
  return graph.new {
    name = name, parameters = { Forward = 0 }, triggers = { "Attack", "Hit" },
    { "Ready", blend = "Forward", { 0, stance }, { 1, run or clips.run } },
    { "Attack", attack, on = "Attack", fade = 0.05 },
    FLINCH,
  }
end

local aim = stances.aim
local run_aiming = clips.variant("run", { over = { arm_r = aim.arm_r, elbow_r = aim.elbow_r } })

local GRAPHS = {
  _Animator_Walk = roaming("Walker", "walk", 1.4),
  _Animator_Run = roaming("Runner", "flee", 4.5),
  _Animator_Fight = fighting("Brawler", clips.guard, clips.jab),
  _Animator_Sword = fighting("Swordsman", clips.guard, clips.punch),
  _Animator_Pistol = fighting("Gunman", clips.aim, clips.shoot),
  _Animator_Shoot = fighting("Officer", clips.aim, clips.shoot, run_aiming),
  _Animator_Boss = fighting("Boss", clips.aim, clips.shoot, run_aiming),
}

local function pistol() return weapons.gun { interval = 1.8 } end
local function quick_pistol() return weapons.gun { interval = 1 } end

-- Per flag of KRV_AI_Enemy: health, the health at which they flee or fight, weapon and colour on the map.
local KINDS = {
  Human = { health = 70, reacts_at = 45, color = "quiet" },
  Police = { health = 100, reacts_at = 50, color = "select" },
  Human_Fight = { health = 100, reacts_at = 75, color = "danger", weapon = weapons.fists },
  Human_Sword = { health = 100, reacts_at = 75, color = "danger", weapon = weapons.sword },
  Human_Pistol = { health = 100, reacts_at = 75, color = "danger", weapon = pistol },
  Human_Boss = { health = 220, reacts_at = 195, color = "danger", weapon = quick_pistol },
  Police_Gun = { health = 100, reacts_at = 75, color = "select", weapon = pistol },
  Police_Come = { health = 100, reacts_at = 0, color = "select", weapon = pistol },
}

local function panic(look)
  return kit.world_canvas {
    name = "Panic", shown = false, position = { 0.45, HEIGHT + 0.2, 0 }, size = 50,
    flashes.sound(look:find "woman" and sounds.scream_female or sounds.scream),
    kit.icon { icon = "alert-circle", color = "coin", size = 50, outline = 3 },
  }
end

local function fighter(weapon)
  return {
    weapon.parts,
    kits.FighterBrain { enabled = false, foes = { "Player" }, walls = { "Building" } },
    kits.FighterControl { enabled = false }, kits.HeadTracker { enabled = false },
  }
end

local function person(look, kind_name, fields)
  local kind = KINDS[kind_name]
  local weapon = kind.weapon and kind.weapon()
  local own = {
    [kind_name] = true, _Health_Max = kind.health, _Fire_Val = kind.reacts_at, _Walk_ReSet_After = 12,
    _Fire_Obj = ref "Panic",
  }
  return walker(look, {
    name = kind_name, attach = { RightGrip = weapon and weapon.held },
    weapon and fighter(weapon) or false,
    kits.DamageReceiver {}, kits.MapMarker { icon = signs.map_dot(kind.color), staysOnRim = false },
    targets.person(look, look == "brute" and 1.25 * HEIGHT or HEIGHT, lists.with(lists.with(GRAPHS, own), fields)),
    panic(look),
  })
end

--- The templates that fill the streets.
townsfolk.crowd = {
  person("thug_1", "Human_Fight"), person("thug_4", "Human_Sword"), person("thug_2", "Human_Pistol"),
  person("brute", "Human_Boss"), person("police", "Police"), person("police", "Police_Gun"),
}
for _, look in ipairs { "man_1", "man_2", "man_3", "man_4", "man_5", "woman_1", "woman_2", "woman_3", "woman_4" } do
  table.insert(townsfolk.crowd, person(look, "Human"))
end

--- The street gangs, taken in turn, and their boss. They start fighting as they come.
townsfolk.gang = {
  person("thug_1", "Human_Fight"), person("thug_2", "Human_Pistol"), person("thug_4", "Human_Sword"),
  person("thug_3", "Human_Pistol"),
}
townsfolk.gang_boss = person("brute", "Human_Boss")

--- Rides with the police car, hidden until he gets out.
townsfolk.officer = person("police", "Police_Come")
townsfolk.officer.shown = false

local RAIDER_LOOKS = { "thug_1", "thug_2", "thug_3", "thug_4" }
-- A raider neither wanders nor is cleared away, and shoots from his post as soon as he is shown.
local AT_HIS_POST = {
  AICharacterControl = { enabled = false }, ThirdPersonCharacter = { enabled = false },
  DestroyGameObject = { enabled = false }, ["physics::Body"] = { kinematic = true },
  ["kits::FighterBrain"] = { enabled = true }, ["kits::HeadTracker"] = { enabled = true },
  ["kits::FighterControl"] = { enabled = true, runSpeed = 0.01 },
  ["kits::ShooterWeapon"] = { enabled = true, reach = 30, interval = 3, spread = 4 },
}

local function retune(parts, changes)
  for _, part in ipairs(lists.flatten(parts, {})) do lists.carry(changes[type_of(part)] or {}, {}, part) end
end

--- One of the story's targets: a hidden object of the scene.
function townsfolk.raider(index, position)
  local look = RAIDER_LOOKS[(index - 1) % #RAIDER_LOOKS + 1]
  local model = person(look, "Human_Pistol", { _Fire_Val = 0, _Animator_Walk = GRAPHS._Animator_Pistol })
  retune(model, AT_HIS_POST)
  local placed = { name = "Raider" .. index, shown = false, position = position, rotation = { 0, 90, 0 } }
  return object(table.move(model, 1, #model, 1, lists.with(model, placed)))
end

return townsfolk
