-- Fights through the on-screen stick and buttons, seeing what a player sees: the foes on the screen and what they are
-- doing, the health bar, the crates and what lies on the ground, and which buttons can be pressed.

local menus = require "lib.menus"

local fighter = {}

fighter.HEROES = { "Spider", "IronMan", "Hulk" }

-- The power buttons of each hero, in the order of their numbers.
fighter.POWERS = {
  Spider = { "WebZip", "WebShot" },
  IronMan = { "DashCut", "RisingBlade", "BladeWave" },
  Hulk = { "Boulder", "GroundPunch", "ThunderClap", "Upheaval" },
}

local REACH, TOO_CLOSE, SAME_LANE = 1.5, 0.45, 0.45
local HUNGRY = 0.65 -- the share of its health below which it goes for first aid
local DANGER_REACH, DANGER_DEPTH = 2.6, 1.1 -- how near a foe that winds up a blow must be to land it
local CROWD_REACH = 2.2 -- foes this near on both sides call for the spin
local POWER_REACH = 6
local POWER_PAUSE, SPIN_PAUSE, DODGE_PAUSE = 1.2, 1.5, 1.2 -- seconds between two uses
local GRENADE_REACH = 3.2
local GUARD_LIMIT = 1.6 -- seconds of guard after which the hero strikes back whatever comes
local HALF_VIEW = 9 -- metres to either side of the camera that the screen shows
local STEP_FRAMES = 3

local function controller() return component "FightMode_GameManager" end

function fighter.hero() return controller().defaultPlayerPrefab end

local function here() return fighter.hero().position end

--- The share of the hero's health that its bar shows.
function fighter.health_share() return find("HeroHealth/Fill"):component("ui::Image").fill end

--- Pushes the stick along an offset in the world, where the screen's right is -x and its top -z.
function fighter.push(offset)
  local way = offset:flat():normalized()
  stick("Stick", -way.x, -way.z)
end

function fighter.stand() stick("Stick", 0, 0) end

local function on_screen(object)
  return math.abs(object.position.x - component("CameraFollowVq").object.position.x) < HALF_VIEW
end

--- The nearest of the given things that pass the test, and its distance.
local function nearest_of(things, test)
  local best, least = nil, math.huge
  for _, thing in ipairs(things) do
    local distance = (thing.object.position - here()):length()
    if distance < least and (not test or test(thing)) then best, least = thing, distance end
  end
  return best, least
end

--- The nearest active component of a class that passes the test, and its distance.
function fighter.nearest(class, test) return nearest_of(components(class), test) end

--- The foes on the screen that still stand a chance.
function fighter.foes()
  local seen = {}
  for _, foe in ipairs(components "EnemyAI") do
    if foe.isRendering and not foe.isDead then seen[#seen + 1] = foe end
  end
  return seen
end

function fighter.nearest_enemy() return nearest_of(fighter.foes()) end

local function facing(side) return (fighter.hero():component("PlayerCombat").currentDirection == "Left") == (side > 0) end

--- One step towards striking distance of an object: room first, then its lane, then reach. True once it is there and
--- faces it.
function fighter.close_in(target)
  local offset = target.position - here()
  local side = offset.x > 0 and 1 or -1
  if math.abs(offset.x) < TOO_CLOSE then
    fighter.push(vec(-side, 0, 0))
  elseif math.abs(offset.z) >= SAME_LANE then
    local along = math.abs(offset.x) < REACH and 0 or side
    fighter.push(vec(along, 0, math.max(-1, math.min(1, offset.z * 2))))
  elseif math.abs(offset.x) >= REACH or not facing(side) then
    fighter.push(vec(side, 0, 0))
  else
    fighter.stand()
    return true
  end
  return false
end

local BLOW_SECONDS = 0.75 -- from the start of a foe's wind-up to the end of the blow it lands
local BULLET_REACH = 3.5

-- When each foe was first seen winding up its present attack.
local wind_ups = {}

-- A foe near enough to land the blow that it has begun to wind up.
local function threatens(foe)
  if foe.enemyState ~= "ATTACK" then
    wind_ups[foe.id] = nil
    return false
  end
  wind_ups[foe.id] = wind_ups[foe.id] or now()
  if foe.GunEnemy or now() - wind_ups[foe.id] > BLOW_SECONDS then return false end
  local offset = foe.object.position - here()
  return math.abs(offset.x) < DANGER_REACH + (foe.IsBoss and 1.5 or 0) and math.abs(offset.z) < DANGER_DEPTH
end

--- A shot on its way to the hero, and the side it comes from.
local function bullet_near()
  for _, bullet in ipairs(components "Projectile_Enemy") do
    local offset = bullet.object.position - here()
    if math.abs(offset.x) < BULLET_REACH and math.abs(offset.z) < DANGER_DEPTH then return offset.x > 0 and 1 or -1 end
  end
end

-- What the bot is doing across steps: the guard held, and when each move was last made.
local state = { guarding = false, last = {} }

local function since(move) return now() - (state.last[move] or -math.huge) end

local function press_now(control, move)
  if not can_tap(control) then return false end
  tap(control)
  state.last[move or control] = now()
  return true
end

local function guard(on)
  if on == state.guarding then return end
  if on then press "Defend" else release "Defend" end
  state.guarding = on
  state.last.guard = now()
end

local function turn_to(side)
  if not facing(side) then stick("Stick", -side, 0) else fighter.stand() end
end

--- A grenade lying near the hero, which no guard stops.
local function grenade_near()
  for _, grenade in ipairs(components "GrenadeSc") do
    if (grenade.object.position - here()):length() < GRENADE_REACH then return grenade.object end
  end
end

-- Foes near enough to strike on each side of the hero.
local function crowd(foes)
  local left, right = 0, 0
  for _, foe in ipairs(foes) do
    local offset = foe.object.position - here()
    if math.abs(offset.x) < CROWD_REACH and math.abs(offset.z) < DANGER_DEPTH then
      if offset.x > 0 then left = left + 1 else right = right + 1 end
    end
  end
  return left, right
end

--- Uses a power whose button can be pressed, when a foe is near enough for it.
local function use_power(foe, distance)
  if distance > POWER_REACH or since "power" < POWER_PAUSE then return false end
  for _, button in ipairs(fighter.POWERS[fighter.hero().name]) do
    if press_now(button, "power") then return true end
  end
  return false
end

--- Goes for first aid that lies in the open part of the street, or breaks a crate in case it holds some.
local function see_to_wounds()
  local gate = component("CameraFollowVq").CurrentAreaCollider
  local function reachable(thing)
    return on_screen(thing.object) and (not gate or thing.object.position.x > gate.object.position.x)
  end
  local aid = fighter.nearest("HealthPickup", reachable)
  if aid then
    fighter.push(aid.object.position - here())
    return true
  end
  local crate = fighter.nearest("BreakableObject", reachable)
  if not crate then return false end
  if fighter.close_in(crate.object) then tap "Kick" end
  return true
end

-- Takes the fight to a foe: closes in, then strikes with a power, the spin or a punch combo.
local function attack(foes)
  local foe, distance = nearest_of(foes)
  local left, right = crowd(foes)
  if left > 0 and right > 0 and since "spin" > SPIN_PAUSE and press_now("KickCumbo", "spin") then return end
  if (left + right > 1 or foe.IsBoss or foe.object.name == "Quaker") and use_power(foe, distance) then return end
  if fighter.close_in(foe.object) then
    if not use_power(foe, distance) then tap "Punch" end
  end
end

--- One decision: keep out of blasts, block a blow on its way, else fight, heal or walk on.
function fighter.act()
  local foes = fighter.foes()
  local grenade = grenade_near()
  local threat = bullet_near()
  for _, foe in ipairs(foes) do
    if threatens(foe) then threat = foe.object.position.x > here().x and 1 or -1 end
  end
  if grenade then
    guard(false)
    local away = here().x > grenade.position.x and 1 or -1
    if not (since "dodge" > DODGE_PAUSE and facing(-away) and press_now("Dodge", "dodge")) then
      fighter.push(vec(away, 0, 0))
    end
  elseif threat and not (state.guarding and since "guard" > GUARD_LIMIT) then
    guard(true)
    turn_to(threat)
  elseif threat then
    -- Blows come one after another: a guard held on and on wins nothing, so break out of the ring.
    guard(false)
    local left, right = crowd(foes)
    if not (left + right > 0 and press_now("KickCumbo", "spin")) and not use_power(nearest_of(foes)) then
      press_now("Dodge", "dodge")
    end
  else
    guard(false)
    if #foes > 0 then
      attack(foes)
    elseif fighter.health_share() > HUNGRY or not see_to_wounds() then
      fighter.push(vec(-1, 0, -here().z)) -- on along the middle of the street, clear of the crates at its sides
    end
  end
  step(STEP_FRAMES)
end

--- True once the HUD's count of foes beaten reaches the level's number of them.
local function won()
  local beaten, all = find("EnemyInfo/Value"):component("ui::Text").text:match "(%d+) / (%d+)"
  return beaten ~= nil and beaten == all
end

--- Fights until `done` holds, by default until the level is won. False when the hero was knocked out first.
function fighter.fight(done)
  local deadline = now() + 400
  done = done or won
  while not done() do
    if fighter.health_share() <= 0 then
      guard(false)
      release()
      return false
    end
    assert(now() < deadline, "the fight took too long")
    if not menus.close_advert() then fighter.act() end
  end
  guard(false)
  release()
  return true
end

--- Fights the level, retrying through RETRY after a knock-out. The number of tries, and whether the last was won.
function fighter.fight_on(most_tries)
  local tries = 1
  while not fighter.fight() do
    if tries == most_tries then return tries, false end
    menus.tap("Retry", 20)
    tries = tries + 1
    menus.wait_until(function() return can_tap "Punch" end, 20, "the level again")
  end
  return tries, true
end

--- From the launch into a level. Options: level, hero (1 to 3, unlocked for the purpose), powers (how many of the
--- hero's it has bought), settings.
function fighter.start(options)
  local hero = options.hero or 1
  if hero > 1 then set_setting("PlayerFight" .. hero - 1, 1) end
  local prefix = ({ "SpiderPower", "SwordPower", "StrongPower" })[hero]
  for power = 0, (options.powers or 0) - 1 do set_setting(prefix .. power, 1) end
  menus.start("fight", { level = options.level, settings = options.settings })
  menus.tap("Choose" .. fighter.HEROES[hero])
  if not options.stay then fighter.begin() end
end

--- Starts afresh, with an empty save, and goes to a level as `fighter.start` does.
function fighter.start_afresh(options)
  restart()
  fighter.start(options)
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
