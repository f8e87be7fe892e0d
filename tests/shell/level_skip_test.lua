-- The rescue grid's offer to skip a level: only a paid advert skips, it skips once, and the next level then loads
-- without a further advert.
local menus = require "lib.menus"

local function lock() return setting "LevelLock" end

set_device { consentRequired = false, timeZoneName = "PKT" } -- the first network's adverts, which pay when watched
menus.set_progress("city_rescue", { level = 3 })
menus.launch()
tap "Play"
menus.wait_for_scene "Mode"
menus.choose_mode "city_rescue"
menus.choose_player("city_rescue", {})

do -- Paid, the newest open level is passed: the next one opens, is chosen and loads.
  wait(1.5) -- the page takes the scene's cover
  tap "SkipLevel"
  wait(1)
  screenshot "/tmp/level_skip_cover.png"
  assert(has_text "YOUR REWARD IS ON ITS WAY" and lock() == 2, "nothing before the advert")
  menus.watch_advert()
  wait_until(function() return find("SkipLoading").active end, 3, "the loading panel")
  assert(lock() == 3 and setting "CurrentLevel" == 3 and not find("M345").active)
  wait(1)
  screenshot "/tmp/level_skip_loading.png"
  -- The skip has had its advert: no break follows on the way to the level.
  wait_until(function() return advert_showing() or scene() == "Rescue" end, 8, "the level")
  assert(scene() == "Rescue", "a second advert")
end

do -- A second grant of the same offer opens nothing more, and with the last level open there is no offer.
  set_setting("LevelLock", 7)
  load_scene "Level"
  wait(1.5)
  screenshot "/tmp/level_skip_offer.png"
  local offer = component "Level_Skip"
  offer:Get_Skip()
  offer:Chk_Coins()
  offer:Chk_Coins()
  assert(lock() == 8, "skipped " .. lock() - 7 .. " levels")
  for stored, offered in pairs { [-4] = true, [9] = false } do -- a damaged lock leaves the first level to skip
    set_setting("LevelLock", stored)
    load_scene "Level"
    wait(1.5)
    assert(find("SkipLevel").active == offered, "the offer with the lock at " .. stored)
  end
end
