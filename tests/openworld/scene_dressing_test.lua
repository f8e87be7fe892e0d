-- The open world's small helpers in play: the plane's camera keeps the seated hero framed, the mark under the falling
-- hero goes with the landing, one spare ride of three waits on the plaza, the minimap stays over the hero while the
-- big map is open, and a car's rear view looks back.
local menus = require "lib.menus"

menus.start("open_world", { settings = { Game_Mission_Wise = 2 } })
step(2)
local plane_camera, seat = find "PlaneCamera", find "Seat"
for _ = 1, 3 do
  wait(1)
  local towards = (seat.position - plane_camera.position):normalized()
  assert(towards:dot(plane_camera.forward) > 0.999, "the plane's camera loses the hero")
end

if can_tap "Briefing/Window/Buttons/Go" then tap "Briefing/Window/Buttons/Go" end
menus.tap "JumpPrompt"
local hero, spot = find "Hero", find "LandingMark"
wait_until(function() return spot.active end, 5, "the landing spot")
wait(1)
assert((spot.position - hero.position):flat():length() < 0.5, "the landing spot is not under the hero")
local lens = component("render.Camera", find "HeroLens")
wait_until(function() return component("TPC_Obj")._MC_Once and lens.enabled end, 30, "the landing")
assert(not spot.active, "the landing spot outlasts the fall")

local spares = 0
for index = 1, 3 do
  if find("SpareRide" .. index).active then spares = spares + 1 end
end
assert(spares == 1 and not find "SpareRideChooser", "the plaza has " .. spares .. " spare rides")

tap "MiniMap"
local map_camera = find "MiniMapCamera"
hero.position = hero.position + vec(0, 0, 12)
step(3)
assert((map_camera.position - hero.position):flat():length() < 0.5, "the minimap is left behind")
tap "Back"

local car = find "ParkedCar"
assert(car:find("RearView").forward:dot(car.forward) < -0.9, "the rear view does not look back")

-- A burnt-out car takes its charred paint a moment after the blast, on every painted part.
component("KRV_AI_Enemy", car):TakeHealth(1000)
step(3)
local wreck = find "Wreck(Clone)"
assert(wreck and #components("Des_Ai", wreck, true) > 0, "the wreck is not charred")
wait(0.5)
for _, line in ipairs(log()) do
  assert(not line:find "Material array", "a wreck's part keeps its paint: " .. line)
end
