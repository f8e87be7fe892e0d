-- The mode screen's offer to open every mode but the puzzle for one advert.
local menus = require "lib.menus"

local function lock_shown(card) return find("Card" .. card .. "/Lock").active end

menus.launch()
set_setting("Mn_3", 1)
tap "Play"
menus.wait_for_scene "Mode"
assert(lock_shown(0) and not lock_shown(3))

menus.tap "UnlockAll"
menus.watch_advert()
menus.wait_until(function() return setting "Mn_0" == 1 end, 3, "the modes opened")
for card = 0, 5 do
  assert(setting("Mn_" .. card) == 1 and not lock_shown(card), "card " .. card .. " is open")
end
assert(setting "Mn_6" == 0 and lock_shown(6), "the puzzle stays locked")
assert(not can_tap "UnlockAll", "the offer went once it was paid")
screenshot "/tmp/mode_unlocks.png"

-- With nothing left to open, the offer is not made; nor is it charged when the last mode opened meanwhile.
load_scene "Mode"
wait(1)
assert(not can_tap "UnlockAll")
set_setting("Mn_5", 0)
load_scene "Mode"
wait(1)
set_setting("Mn_5", 1)
tap "UnlockAll"
step(5)
assert(not advert_showing() and not can_tap "UnlockAll", "an advert for nothing")
