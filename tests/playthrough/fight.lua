-- Wins one level of the fight game, with the three heroes in turn and without powers: fight.lua LEVEL

local fighter = require "lib.fighter"
local menus = require "lib.menus"

local level = tonumber(arg[1] or 1)

fighter.start { level = level, hero = (level - 1) % 3 + 1 }
assert(has_text("Level No :" .. level))
local balance, began = setting "TotalCoins", now()
fighter.fight()
print(("won in %d s with %d health"):format((now() - began) // 1, fighter.hero():component("HealthSystem").CurrentHp))

fighter.reach_results()
assert(setting "TotalCoins" == balance + 200 + 100 * level and setting "Diamonds" == 3, "the win is paid")
menus.tap "Next"
assert(setting "Level_Fight_Mode" == math.min(level, 29), "the next level opens")
