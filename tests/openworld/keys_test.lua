-- Enter presses the one control that shows it: the health offer that comes up over the story's talk, not the talk.
local menus = require "lib.menus"
local player = require "lib.open_world_player"

player.start(1)
menus.wait_until(function() return can_tap "NEXT" end, 20, "the talk")
component("VN_Health"):Btn_20p_Get()
key("Space", true)
wait(1)
if arg[1] then screenshot(arg[1] .. "/keys.png") end
key("Space", false)
key("Enter", true)
step(2)
key("Enter", false)
step(2)
assert(find("RewardCover").active, "Enter does not take the offer in front")
assert(find("RaidChat/Call").active and not find("RaidChat/Answer").active, "Enter also moves the talk behind it on")
