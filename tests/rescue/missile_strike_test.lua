-- The missiles of the missile-strike film: each hides as it strikes the street, and its smoke trail stays in the air
-- only until the smoke has faded, so nothing of a missile is left behind in the level.

local menus = require "lib.menus"

local MISSILE_STRIKE_LEVEL = 8
local FLIGHT_SECONDS = 3.2 -- the film's own cue hides a missile that has struck nothing by then
local TRAIL_SECONDS = 3.5

restart()
menus.start("city_rescue", { level = MISSILE_STRIKE_LEVEL })
local missile = wait_until(function() return find "Missile(Clone)" end, 40, "the first missile")
local trail = missile.children[1]
assert(trail.name == "Dust", "the trail leads the missile's parts")

local fired = now()
wait_until(function() return not missile.active end, FLIGHT_SECONDS + 1, "the strike")
assert(now() - fired < FLIGHT_SECONDS, "the missile hides as it strikes, before the film's cue")
assert(trail.exists and trail.parent == nil, "the trail stays where the missile struck")
assert(missile.children[1].name ~= "Dust", "the model stays on the hidden missile")

wait(TRAIL_SECONDS)
assert(not trail.exists, "the trail goes once its smoke has faded")
