-- Wins one level of the fight game, with the three heroes in turn, blocking, dodging, and using the powers that a
-- player who has come this far would have bought: fight.lua LEVEL

local fighter = require "lib.fighter"
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local level = tonumber(arg[1] or 1)
local MOST_TRIES = 3
-- From these levels on, one more of the hero's powers is bought.
local POWER_LEVELS = { 5, 12, 20, 26 }

local powers = 0
for _, from in ipairs(POWER_LEVELS) do
  if level >= from then powers = powers + 1 end
end

fighter.start { level = level, hero = (level - 1) % 3 + 1, powers = powers }
assert(has_text("Level No :" .. level))
local balance, began = setting "TotalCoins", now()
local tries, won = fighter.fight_on(MOST_TRIES)
assert(won, ("knocked out %d times"):format(tries))
outcome.won { health = fighter.health_share(), seconds = now() - began, tries = tries }

fighter.reach_results()
assert(setting "TotalCoins" == balance + 200 + 100 * level and setting "Diamonds" == 3, "the win is paid")
menus.tap "Next"
assert(setting "Level_Fight_Mode" == math.min(level, 29), "the next level opens")
