-- Every vehicle model; see docs/vehicle-models.md.
local cars = require "art.vehicles.cars"
local lorries = require "art.vehicles.lorries"

return {
  saloon = cars.saloon,
  hatchback = cars.hatchback,
  taxi = cars.taxi,
  police = cars.police,
  sports = cars.sports,
  muscle = cars.muscle,
  racer = cars.racer,
  pickup = lorries.pickup,
  van = lorries.van,
  truck = lorries.truck,
  ambulance = require "art.vehicles.ambulance",
  motorbike = require "art.vehicles.motorbike",
  tank = require "art.vehicles.tank",
  helicopter = require "art.vehicles.helicopter",
  aircraft = require "art.vehicles.aircraft",
}
