-- The longest city rescue: a drive across town, two fires and first aid.
local rescue = require "lib.rescue"

-- The load lasts until the world and the film are built and drawn. The curtain's "GET READY" stays up for a set
-- time after that, which is play rather than loading.
wait_for_ready "Rescue"
require("lib.menus").start("city_rescue", { level = 8 })
wait_until(function() return find("RescueWorld").active and find("Film").active end)
ready()
wait_until(function() return not find("Curtain").active end)
rescue.pass_film()
begin_measuring()
rescue.win()
end_measuring "Rescue"
