-- What the shops sell, in the order of the stored choices. The games build the same models from these entries.
local palette = require "art.palette"
local vehicles = require "art.vehicles"

local catalogue = {}

--- The rescue scene's heroes: "RS_Number" is an entry's place, from 1, and "RS_Player" its kind.
catalogue.heroes = {
  { name = "VANGUARD", kind = "Robot", look = "robot_1", price = 0 },
  { name = "NIGHTWEAVE", kind = "Spider", look = "spider_1", price = 500 },
  { name = "SKYLANCE", kind = "Robot", look = "robot_2", price = 1500 },
  { name = "HEXLINE", kind = "Spider", look = "spider_2", price = 3000 },
  { name = "REDLINE", kind = "Robot", look = "robot_3", price = 5000 },
  { name = "FROSTSILK", kind = "Spider", look = "spider_3", price = 7500 },
  { name = "IRONHORN", kind = "Robot", look = "robot_4", price = 10000 },
  { name = "GOLDSPUN", kind = "Spider", look = "spider_4", price = 15000 },
}

--- The suits of the city game's hero: "Spider_Texture" is an entry's place, from 0.
catalogue.suits = {}
for _, hero in ipairs(catalogue.heroes) do
  if hero.kind == "Spider" then table.insert(catalogue.suits, hero) end
end

local function vehicle(name, price, builder, options)
  return { name = name, price = price, build = function() return vehicles[builder](options) end }
end

-- For the vehicles the stored choice is an entry's place from 0, and `build()` gives what art.vehicles gives.

--- "CurrentVehicle".
catalogue.ambulances = {
  vehicle("CITY MEDIC", 0, "ambulance", { livery = 1 }),
  vehicle("RAPID CARE", 1000, "ambulance", { livery = 2 }),
  vehicle("LIFELINE", 3500, "ambulance", { livery = 3 }),
  vehicle("GUARDIAN", 8000, "ambulance", { livery = 4 }),
}

--- "CurrentStuntCar".
catalogue.stunt_cars = {
  vehicle("EMBER", 0, "sports", { color = palette.red, trim = palette.white }),
  vehicle("BRUISER", 1000, "muscle", { color = palette.blue, trim = palette.white }),
  vehicle("HORNET", 2500, "racer", { color = palette.yellow, trim = palette.black }),
  vehicle("VIPERTAIL", 5000, "sports", { color = palette.lime, trim = palette.black }),
  vehicle("NIGHT RIDE", 8000, "muscle", { color = palette.charcoal, trim = palette.orange }),
  vehicle("COMET", 12000, "racer", { color = palette.purple, trim = palette.cyan }),
}

--- "CurrentPuzzelCar".
catalogue.puzzle_cars = {
  vehicle("PEBBLE", 0, "hatchback", { color = palette.teal }),
  vehicle("CRUISER", 300, "saloon", { color = palette.coral }),
  vehicle("CABBIE", 800, "taxi", {}),
  vehicle("RANGER", 1500, "pickup", { color = palette.green }),
  vehicle("COURIER", 2500, "van", { color = palette.lilac }),
  vehicle("PATROL", 4000, "police", {}),
}

return catalogue
