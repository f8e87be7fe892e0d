-- Wins one level of the fight game, with the three heroes in turn and without powers: fight.lua LEVEL

local fighter = require "lib.fighter"
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local level = tonumber(arg[1] or 1)

fighter.start { level = level, hero = (level - 1) % 3 + 1 }
assert(has_text("Level No :" .. level))
local balance, began = setting "TotalCoins", now()
fighter.fight()
local health = fighter.hero():component "HealthSystem"
outcome.won { health = health.CurrentHp / health.MaxHp, seconds = now() - began, tries = 1 }

fighter.reach_results()
assert(setting "TotalCoins" == balance + 200 + 100 * level and setting "Diamonds" == 3, "the win is paid")
menus.tap "Next"
assert(setting "Level_Fight_Mode" == math.min(level, 29), "the next level opens")
