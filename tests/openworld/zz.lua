local player = require "lib.open_world_player"
player.open_town { police = false, crowd = false }
local car = find "ParkedCar"
local zone = car:find "Handle"
print("zone", zone.position, car.position)
player.hero.position = zone.position + vec(-3, 0.5, 0)
wait(1)
player.run(function() return zone.position end, function() return player.distance_to(zone.position) < 1.3 end, 10)
wait(0.5)
screenshot "/tmp/owp/door1.png"
print("dist", player.distance_to(zone.position), can_tap "EnterCar")
for _, c in ipairs(controls()) do io.write(tostring(c), " ; ") end print()
