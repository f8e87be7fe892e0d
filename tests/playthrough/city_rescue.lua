-- Wins a level of the city rescue: city_rescue.lua [LEVEL]
require("lib.rescue").play("city_rescue", tonumber(arg[1] or 1))
