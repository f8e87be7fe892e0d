-- Wins a level of Shoot: shoot.lua LEVEL, from 1 to 100. shoot.lua LEVEL one_button or idle plays it as a player who
-- only holds Fire and turns to the nearest enemy, or as one who does nothing, and tells how that ended.
local city = require "lib.city"
local level, player = tonumber(arg[1] or 1), arg[2]
if player then
  city.try_as("shoot", level, player)
else
  city.play_through("shoot", level)
end
