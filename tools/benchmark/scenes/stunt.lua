-- The last stunt track, from the start to the finish.
local driver = require "lib.stunt_driver"

-- The player waits behind the curtain until the track is built and shown.
wait_for_ready "Rescue"
require("lib.menus").start("stunt", { level = 10 })
wait_until(function() return find("StuntWorld").active and not find("Curtain").active end)
ready()
wait(2)
driver.get_in()
begin_measuring()
driver.drive_to_finish(10)
end_measuring "Rescue.stunt"
