-- The open world from the wheel, up an avenue through the traffic.
local driver = require "lib.open_world_driver"
local player = require "lib.open_world_player"

player.start(3)
local car = find "ParkedCar"
assert(driver.board(car))

begin_measuring()
for _ = 1, 300 do driver.head_for(vec(27, 0, car.position.z + 25), 45) end
end_measuring "OpenWorldDriving"
