-- The heroes' moves and powers, made through the controls. With a folder as its argument it pictures the powers.

local fighter = require "lib.fighter"
local menus = require "lib.menus"

local start = fighter.start_afresh

local function of_hero(class) return fighter.hero():component(class) end
local function state() return of_hero("UnitState").currentState end
local function health(object) return object:component("HealthSystem").CurrentHp end

local function reach_enemy()
  local enemy = wait_until(fighter.nearest_enemy, 5)
  wait_until(function() return fighter.close_in(enemy.object) and state() == "IDLE" end, 20, "striking distance")
  return enemy
end

local function a_combo_ends_in_a_knock_down(button)
  start { level = 1 }
  local enemy = reach_enemy()
  wait_until(function()
    tap(button)
    return enemy.enemyState == "KNOCKDOWN"
  end, 1, "the last blow of the combo")
  assert(of_hero("PlayerCombat").attackNum == 2 and has_text "HITS")
  assert(has_text(enemy.enemyName), "the HUD names the foe struck")
end

local function blocking_dodging_and_the_jump_kick()
  start { level = 1 }
  local enemy = reach_enemy()
  local before = health(fighter.hero())
  press "Defend"
  for _ = 1, 2 do
    wait_until(function() return enemy.enemyState == "ATTACK" end, 8, "an attack")
    wait(1.3)
  end
  release()
  assert(health(fighter.hero()) == before, "a block takes no harm")

  step(3)
  local from = fighter.hero().position
  tap "Dodge"
  wait(0.6)
  assert((fighter.hero().position - from):length() > 1.5 and not can_tap "Dodge", "a dodge carries, then cools down")

  reach_enemy()
  before = health(enemy.object)
  tap "Jump"
  wait(0.12)
  tap "Kick"
  assert(state() == "JUMPKICK")
  wait(1.5)
  assert(health(enemy.object) < before)
end

local function a_weapon_is_picked_up_and_breaks()
  start { level = 1 }
  local barrel = fighter.nearest "BreakableObject"
  wait_until(function() return fighter.close_in(barrel.object) end, 10)
  local side = barrel.object.position.x > fighter.hero().position.x and 1 or -1
  fighter.push(vec(side, 0, 0))
  wait(1)
  fighter.stand()
  assert((barrel.object.position.x - fighter.hero().position.x) * side > 0.5, "a barrel stands in the way until broken")
  tap "Kick"
  local combat = of_hero "PlayerCombat"
  wait_until(function()
    local lying = fighter.nearest "WeaponPickup"
    if lying then fighter.push(lying.object.position - fighter.hero().position) end
    return combat.currentWeapon
  end, 10, "the weapon")
  fighter.stand()
  for _ = 1, 300 do
    if combat.currentWeapon then tap "Punch" end
  end
  assert(not combat.currentWeapon, "it breaks after its last use")
end

local POWERS = {
  { "WebZip", "WebShot", "WebZip" },
  { "DashCut", "RisingBlade", "BladeWave" },
  { "Boulder", "GroundPunch", "ThunderClap", "Upheaval" },
}

local function buy_all(count)
  menus.tap "OpenPowers"
  for power = 1, count do
    local balance = setting "TotalCoins"
    menus.tap("Power" .. power)
    menus.tap "Buy"
    local price = balance - setting "TotalCoins"
    tap "Buy"
    assert(price > 0 and setting "TotalCoins" == balance - price, "a power is paid for once")
    wait(1.5)
  end
  assert(has_text(("ABILITIES %d/%d"):format(count, count)))
  key "Escape"
end

-- A power may strike another foe than the one it was aimed at.
local function foes_health()
  local sum = 0
  for _, foe in ipairs(components "EnemyAI") do sum = sum + health(foe.object) end
  return sum
end

local function every_power_is_bought_and_used(hero)
  start { level = 30, hero = hero, stay = true, settings = { TotalCoins = 9000 } }
  buy_all(#POWERS[hero])
  for number, button in ipairs(POWERS[hero]) do
    start { level = 1, hero = hero }
    local enemy = fighter.nearest("EnemyAI", function(foe) return not foe.isDead end)
    local pulls = hero == 1 and number == 3
    local reach = button == "RisingBlade" and 1.7 or 3.6
    wait_until(function() return (enemy.object.position - fighter.hero().position):length() < reach end, 10)
    local before, stood = foes_health(), fighter.hero().position
    if pulls then press(button) else tap(button) end
    wait_until(function() return foes_health() < before or (pulls and enemy.Unconscious) end, 2, button)
    step(4)
    if arg[1] then screenshot(("%s/%d_%d.png"):format(arg[1], hero, number)) end
    wait(0.6)
    release()
    assert(not pulls or (fighter.hero().position - stood):length() < 1, "a pull brings the enemy to the hero")
    fighter.fight()
  end
end

a_combo_ends_in_a_knock_down "Punch"
a_combo_ends_in_a_knock_down "Kick"
blocking_dodging_and_the_jump_kick()
a_weapon_is_picked_up_and_breaks()
for hero = 1, #POWERS do every_power_is_bought_and_used(hero) end
