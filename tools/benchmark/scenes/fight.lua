-- A boss wave with two more enemies.
local fighter = require "lib.fighter"

fighter.start { level = 25, hero = 3 }
local waves = component "EnemyWaveSystem"
fighter.fight(function() return waves.currentWave == 2 and fighter.nearest_enemy() end)
begin_measuring()
fighter.fight()
end_measuring "Fight"
