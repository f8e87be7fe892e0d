-- On foot beside the parked ambulance, the camera swung round towards it rises over it rather than closing in on the
-- rescuer until he fills the view.
local menus = require "lib.menus"
local rescue = require "lib.rescue"

local NEAREST = 2.5 -- Metres from the rescuer's chest; nearer than this he fills the screen.

menus.start("city_rescue", { level = 1 })
rescue.pass_film()
wait(1)
local player = tagged("Player")[1]
local camera = component("ThirdPersonOrbitCamBasic").object
local door = find "BoardingDoor"
local ahead, aside = camera.forward:flat():normalized(), camera.right

local function walk_to(place)
  wait_until(function()
    local way = (place - player.position):flat()
    if way:length() < 0.4 then return true end
    way = way:normalized()
    stick("Stick", way:dot(camera.right), way:dot(camera.forward:flat():normalized()))
  end, 40, "the rescuer to walk beside the ambulance")
  release()
end
walk_to(door.position - aside * 1.6 - ahead * 4)
walk_to(door.position - aside * 1.4 + ahead * 2)
wait(1)

-- A full turn of the view in steps, each looked at once the camera has settled and once while it is still swinging.
local nearest = math.huge
local function look()
  nearest = math.min(nearest, (camera.position - (player.position + vec(0, 1.5, 0))):length())
end
for _ = 1, 10 do
  drag({ 900, 300 }, -60, 0, 0.1)
  wait(0.1)
  look()
  wait(0.2)
  look()
end
assert(nearest > NEAREST, ("the camera came to %.1f m of the rescuer"):format(nearest))
