-- lib.menus reaches the last level of each list with the last vehicle and hero.
local menus = require "lib.menus"

local CASES = {
  { "shoot", { level = 100, hero = 4 }, { selectedLevel = 99, selectedGameMode = 5, Spider_Texture = 3 } },
  { "transform", { level = 50 }, { selectedLevel = 49, selectedGameMode = 6 } },
  { "city_rescue", { level = 10, vehicle = 4, hero = 7 }, { CurrentLevel = 9, CurrentVehicle = 3, RS_Number = 7 } },
  { "stunt", { level = 6, vehicle = 6 }, { CurrentLevel3 = 5, CurrentStuntCar = 5, RS_Player = "Robot", Mode = 3 } },
  { "puzzle", { level = 40 }, { Puzzellevel = 39 } },
}

for _, case in ipairs(CASES) do
  local game, options, stored = table.unpack(case)
  menus.to_door(game, options)
  for key, value in pairs(stored) do
    assert(setting(key) == value, ("%s: %s is %s, not %s"):format(game, key, setting(key), value))
  end
end
