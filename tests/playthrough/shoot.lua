-- Wins a level of Shoot: shoot.lua LEVEL, from 1 to 100.
require("lib.city").play_through("shoot", tonumber(arg[1] or 1))
