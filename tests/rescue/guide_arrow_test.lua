-- The guide arrow over the rescuer's head is a dart whose head and tail differ: pointing straight away along the view
-- the red fins show against the yellow head, and pointing back at the camera the head hides them.
local menus = require "lib.menus"
local rescue = require "lib.rescue"

menus.start("city_rescue", { level = 1 })
rescue.pass_film()
wait(1)
local camera = component("ThirdPersonOrbitCamBasic").object
local arrow = find "ambArrow"

local function along_view() return arrow.forward:flat():normalized():dot(camera.forward:flat():normalized()) end
local function looked_at(file)
  assert(arrow.active, "the guide arrow is not shown")
  screenshot(file)
end

assert(along_view() > 0.9, "at the start the arrow does not point on along the view")
looked_at "/tmp/guide_arrow_away.png"
wait_until(function()
  if along_view() < -0.95 then return true end
  drag({ 900, 300 }, -40, 0, 0.1)
end, 20, "the view to turn round to face the arrow")
wait(0.5)
looked_at "/tmp/guide_arrow_towards.png"
