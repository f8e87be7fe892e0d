-- The longest city rescue: a drive across town, two fires and first aid.
local rescue = require "lib.rescue"

-- The player waits behind the curtain until the world and the film are built and shown.
wait_for_ready "Rescue"
require("lib.menus").start("city_rescue", { level = 8 })
wait_until(function() return find("RescueWorld").active and find("Film").active and not find("Curtain").active end)
ready()
rescue.pass_film()
begin_measuring()
rescue.win()
end_measuring "Rescue"
