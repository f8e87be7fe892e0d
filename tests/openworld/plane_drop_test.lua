-- By the controls alone: the plane waits over the sea until the briefing is closed, flies on towards the town, and the
-- carrier that holds the hero stops where he jumps, while the departing plane flies on. With a folder as its argument
-- it saves a picture of the flight.
local menus = require "lib.menus"
local player = require "lib.open_world_player"

local take = player.pictures(arg[1], "plane_drop")
local SPEED = 17 -- metres a second, as the route is flown

set_setting("Game_Mission_Wise", 2)
load_scene "OpenWorld"
step(2)
local carrier, mover = find "Carrier", component "DropPlaneMover"
local start = carrier.position.z
wait(1)
assert(carrier.position.z == start and not mover.enabled, "the plane leaves before the briefing is closed")

tap "Briefing/Window/Buttons/Go"
wait(2)
local flown = carrier.position.z - start
assert(mover.enabled and math.abs(flown - 2 * SPEED) < SPEED / 2, "the plane flies " .. flown .. " m in 2 s")
take "flight"

menus.tap "JumpPrompt"
local stopped_at = carrier.position.z
local departing = find "DepartingAircraft"
wait(1)
assert(not mover.enabled and math.abs(carrier.position.z - stopped_at) < 0.5, "the carrier flies on after the jump")
assert(departing.active and departing.position.z > carrier.position.z + SPEED / 2, "no plane flies on")
