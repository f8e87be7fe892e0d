-- Where things happen in the town.
local town = require "openworld.town"

local places = {}

--- A point of the road surface, or `height` above it.
function places.on_street(x, z, height) return { x, town.street_level + (height or 0), z } end

local on_street = places.on_street

--- The plane flies north above an avenue, so that a hero who does not steer lands on it.
places.flight = { x = 27, height = 135, from = -190, jump_from = -75, jump_by = 110, to = 200 }

places.plaza = town.places.plaza.position
places.hospital_door = town.places.hospital_door.position
-- The hero's vehicles wait on the plaza, clear of the traffic.
places.vehicle_call = on_street(0, -16, 0.85)
places.parked_car = on_street(16, -3, 0.85)
places.parked_bike = on_street(16, 4, 0.85)
places.parked_spare = on_street(16, 11, 0.85)
places.practice_bag = on_street(-8, -14)
places.bench = on_street(-11, -9)

places.raid = {
  route = { on_street(27, -27), on_street(27, 27), on_street(-2, 27) },
  posts = { on_street(-17, 23), on_street(-21, 30), on_street(-27, 21), on_street(-26, 34), on_street(-33, 27) },
}
places.crash = on_street(-29, -30)
places.pram = on_street(-24, -25)

return places
