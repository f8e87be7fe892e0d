-- The last stunt track, from the start to the finish.
local driver = require "lib.stunt_driver"

-- The load lasts until the track is built and drawn. Its curtain's "GET READY" stays up for a set time after that,
-- which is play rather than loading.
wait_for_ready "Rescue"
require("lib.menus").start("stunt", { level = 10 })
wait_until(function() return find("StuntWorld").active end)
ready()
wait_until(function() return not find("Curtain").active end)
wait(2)
driver.get_in()
begin_measuring()
driver.drive_to_finish(10)
end_measuring "Rescue.stunt"
