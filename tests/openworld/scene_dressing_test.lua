-- The open world's small helpers in play: the plane's camera keeps the seated hero framed, one spare ride of three
-- waits on the plaza, the minimap stays over the hero while the big map is open, and a car's rear view looks back.
local menus = require "lib.menus"
local player = require "lib.open_world_player"

menus.start("open_world", { settings = { Game_Mission_Wise = 2 } })
step(2)
local lens, seat = find "PlaneCamera", find "Seat"
for _ = 1, 3 do
  wait(1)
  assert((seat.position - lens.position):normalized():dot(lens.forward) > 0.999, "the plane's camera loses the hero")
end

player.drop()
local spares = 0
for index = 1, 3 do
  if find("SpareRide" .. index).active then spares = spares + 1 end
end
assert(spares == 1 and not find "SpareRideChooser", "the plaza has " .. spares .. " spare rides")

tap "MiniMap"
local map_camera = find "MiniMapCamera"
player.hero.position = player.hero.position + vec(0, 0, 12)
step(3)
assert((map_camera.position - player.hero.position):flat():length() < 0.5, "the minimap is left behind")
tap "Back"

local car = find "ParkedCar"
assert(car:find("RearView").forward:dot(car.forward) < -0.9, "the rear view does not look back")
