-- By the controls alone: while the hero falls from the plane, a mark on the street under him shows where he will come
-- down, and it goes when he lands.
local menus = require "lib.menus"

set_setting("Game_Mission_Wise", 2)
load_scene "OpenWorld"
step(2)
if can_tap "Briefing/Window/Buttons/Go" then tap "Briefing/Window/Buttons/Go" end
menus.tap "JumpPrompt"
local hero, mark = find "Hero", find "LandingMark"
for _ = 1, 3 do
  stick("AirStick", 1, 0.5) -- He drifts while he falls, and the mark with him.
  wait(0.8)
  assert(mark.shown and hero.position.y > mark.position.y + 10, "no mark while he falls")
  assert((hero.position - mark.position):flat():length() < 0.5, "the mark is not under him")
  assert(math.abs(mark.position.y - module("openworld.town").street_level) < 0.1, "the mark is not on the street")
end
stick("AirStick", 0, 0)
wait_until(function() return component("TPC_Obj")._MC_Once end, 30, "the landing")
assert(not mark.shown, "the mark stays after the landing")
