-- Wins a level of Transform: transform.lua LEVEL, from 1 to 100.
require("lib.city").play_through("transform", tonumber(arg[1] or 1))
