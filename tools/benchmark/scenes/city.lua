-- The city game in the thick of a fight: robots, traffic, guns and wrecks, in the streets by the plaza.
local city = require "lib.city"
local menus = require "lib.menus"

local function fight(seconds)
  local finish = now() + seconds
  city.fight_until(function() return now() > finish end, seconds + 1)
end

menus.start("shoot", { level = 60 })
city.begin()
fight(10)
city.tap "ToCar"
fight(2)
begin_measuring()
fight(6)
city.tap "ToTank"
city.tap "ToDino"
fight(6)
end_measuring "GamePlay"
