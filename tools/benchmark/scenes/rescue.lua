-- The longest city rescue: a drive across town, two fires and first aid.
local rescue = require "lib.rescue"

require("lib.menus").start("city_rescue", { level = 8 })
rescue.pass_film()
begin_measuring()
rescue.win()
end_measuring "Rescue"
