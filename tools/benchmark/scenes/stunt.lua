-- The last stunt track, from the start to the finish.
local driver = require "lib.stunt_driver"

require("lib.menus").start("stunt", { level = 10 })
wait(2)
driver.get_in()
begin_measuring()
driver.drive_to_finish(10)
end_measuring "Rescue.stunt"
