-- The flying ambulance's view button swaps its camera behind for one high above it, and back; one camera of play shows
-- at a time, and landing and taking off again keeps the chosen view. Holding the thrust swells the jets; letting go
-- brings them down.
local menus = require "lib.menus"
local rescue = require "lib.rescue"

menus.start("animal_rescue", { level = 1 })
rescue.pass_film()
wait(1)
rescue.board()
local flyer = find "FlyingAmbulance"
local behind, above = find "FlyingCamera/Behind", find "FlyingCamera/Above"

--- The one main camera in view, which must be `expected`.
local function seen_from(expected, what)
  local shown = {}
  for _, camera in ipairs(tagged "MainCamera") do
    if camera.active then table.insert(shown, camera) end
  end
  assert(#shown == 1 and shown[1].id == expected.id, what .. ": not seen from " .. expected.path .. " alone")
end

local function height_over_flyer(camera) return camera.position.y - flyer.position.y end

tap "VehicleCanvas/Fly"
wait(2)
seen_from(behind, "after take-off")
tap "ViewButton"
wait(1.5)
seen_from(above, "after the view button")
assert(height_over_flyer(above) > height_over_flyer(behind) + 5, "the second view is not high above the ambulance")

local jets = flyer:component "audio.Source"
local idle = jets.volume
press "Thrust"
wait(2)
local thrusting = jets.volume
release "Thrust"
wait(1.5)
assert(thrusting > idle + 0.15, "the jets do not swell with the thrust")
assert(jets.volume <= 0.2, "the jets stay loud after the thrust")

tap "VehicleCanvas/Land"
wait(1)
assert(not above.active and not behind.active, "a flying view outlasts the landing")
tap "VehicleCanvas/Fly"
wait(1)
seen_from(above, "taking off again")
tap "ViewButton"
wait(0.5)
seen_from(behind, "after the second tap")
