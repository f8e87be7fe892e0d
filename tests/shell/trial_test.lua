-- The Shoot level list offers a trial of Transform: it goes straight to the newest Transform level, or closes itself.
local menus = require "lib.menus"

local function open_the_shoot_list()
  set_setting("Current_Mode", 0)
  load_scene "Level"
  wait(1)
end

set_setting("FM_UnLock_Tf", 4)
open_the_shoot_list()
screenshot "/tmp/trial.png"
menus.tap "TryNow"
menus.wait_for_scene "GamePlay"
for key, value in pairs { Current_Mode = 2, selectedGameMode = 6, selectedLevel = 4 } do
  assert(setting(key) == value, ("%s is %s"):format(key, setting(key)))
end

open_the_shoot_list()
assert(not can_tap "Grid/0", "the offer covers the list")
wait(10)
assert(not can_tap "TryNow" and can_tap "Grid/0", "the offer closed by itself")
open_the_shoot_list()
tap "NotNow"
wait(0.5)
assert(can_tap "Grid/0" and setting "Current_Mode" == 0)
