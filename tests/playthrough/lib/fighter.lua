-- Fights through the on-screen stick and buttons.

local menus = require "lib.menus"

local fighter = {}

fighter.HEROES = { "Spider", "IronMan", "Hulk" }

local REACH, TOO_CLOSE, SAME_LANE = 1.5, 0.45, 0.45
local HUNGRY = 0.65 -- the share of its health below which it goes for first aid

local function controller() return component "FightMode_GameManager" end

function fighter.hero() return controller().defaultPlayerPrefab end

--- Pushes the stick along an offset in the world, where the screen's right is -x and its top -z.
function fighter.push(offset)
  local way = offset:flat():normalized()
  stick("Stick", -way.x, -way.z)
end

function fighter.stand() stick("Stick", 0, 0) end

--- The nearest of the active components of a class that pass the test.
function fighter.nearest(class, test)
  local here, best, least = fighter.hero().position, nil, math.huge
  for _, candidate in ipairs(components(class)) do
    local distance = (candidate.object.position - here):length()
    if distance < least and (not test or test(candidate)) then best, least = candidate, distance end
  end
  return best, least
end

function fighter.nearest_enemy() return fighter.nearest("EnemyAI", function(enemy) return not enemy.isDead end) end

--- One step towards striking distance of an object. True once it is there and faces it.
function fighter.close_in(target)
  local hero = fighter.hero()
  local offset = target.position - hero.position
  local side = offset.x > 0 and 1 or -1
  local facing = (hero:component("PlayerCombat").currentDirection == "Left") == (side > 0)
  local in_lane, in_reach = math.abs(offset.z) < SAME_LANE, math.abs(offset.x) < REACH
  if in_lane and in_reach and facing then
    fighter.stand()
    return true
  end
  local along = (not in_reach or not facing) and side or (math.abs(offset.x) < TOO_CLOSE and -side or 0)
  fighter.push(vec(along, 0, in_lane and 0 or math.max(-1, math.min(1, offset.z * 2))))
  return false
end

local function health_share()
  local health = fighter.hero():component "HealthSystem"
  return health.CurrentHp / health.MaxHp
end

--- Goes for first aid that lies in the open part of the street. False when there is none.
local function see_to_wounds()
  local gate = component("CameraFollowVq").CurrentAreaCollider
  local function before_gate(thing) return not gate or thing.object.position.x > gate.object.position.x end
  local aid, distance = fighter.nearest("HealthPickup", before_gate)
  if aid and distance < 15 then
    fighter.push(aid.object.position - fighter.hero().position)
    return true
  end
  local crate, away = fighter.nearest("BreakableObject", function(thing)
    return before_gate(thing) and thing.spawnItem.name == "FirstAid"
  end)
  if not crate or away > 18 then return false end
  if fighter.close_in(crate.object) then tap "Kick" end
  return true
end

--- One decision: heal between waves, else attack the nearest enemy, else walk on.
function fighter.act()
  local enemy = fighter.nearest_enemy()
  if enemy then
    if fighter.close_in(enemy.object) then tap "Punch" end
  elseif health_share() > HUNGRY or not see_to_wounds() then
    fighter.push(vec(-1, 0, 0))
  end
  step(3)
end

--- Fights until `done` holds, by default until the level is won.
function fighter.fight(done)
  local game, deadline = controller(), now() + 400
  done = done or function()
    local waves = game.WaveSystemRef
    return waves.currentWave >= #waves.EnemyWaves
  end
  while not done() do
    assert(health_share() > 0, "the hero was knocked out")
    assert(now() < deadline, "the fight took too long")
    if not menus.close_advert() then fighter.act() end
  end
  release()
end

--- From the launch into a level. Options: level, hero (1 to 3, unlocked for the purpose), settings.
function fighter.start(options)
  local hero = options.hero or 1
  if hero > 1 then set_setting("PlayerFight" .. hero - 1, 1) end
  menus.start("fight", { level = options.level, settings = options.settings })
  menus.tap("Choose" .. fighter.HEROES[hero])
  if not options.stay then fighter.begin() end
end

function fighter.begin()
  menus.tap "SelectPlayerScreen/Fight"
  step(2)
end

--- After the last blow: passes the offer of a new hero and waits for the results.
function fighter.reach_results()
  menus.wait_until(function() return controller().isCompleted end, 15, "the end of the level")
  if controller().PlayerRewardPanel.active then menus.tap "Close" end
  menus.wait_until(function() return can_tap "Next" end, 10, "the results")
end

return fighter
