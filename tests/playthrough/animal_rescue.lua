-- Wins a level of the animal rescue: animal_rescue.lua [LEVEL]
require("lib.rescue").play("animal_rescue", tonumber(arg[1] or 1))
