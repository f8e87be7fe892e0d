-- The loot under a won fight is collected into the balance coin by coin, once, however often the results come back.
for hero = 0, 2 do set_setting("PlayerFight" .. hero, 1) end
set_setting("TotalCoins", 0)
load_scene "Fight"
wait(1)
component("FightMode_GameManager"):LevelCompleteShow()
wait(1)
local won = setting "TotalCoins"
local loot = component("Reward_Get").r
assert(loot >= 50 and loot < 150 and can_tap "CollectLoot" and can_tap "Next")

tap "CollectLoot"
wait(0.3)
tap "OpenDoubling" -- over the results, which give way to it while the coins go on coming
wait(0.5)
assert(not find("Victory").active)
tap "Close"
wait(6)
assert(setting "TotalCoins" == won + loot, ("paid %d of %d"):format(setting "TotalCoins" - won, loot))
assert(find("LootTotal").active and not can_tap "CollectLoot")
screenshot "/tmp/loot.png"

tap "OpenDoubling"
wait(0.5)
tap "Close"
wait(3)
assert(setting "TotalCoins" == won + loot and component("Reward_Get").r == loot, "the loot was paid again")
assert(find("LootTotal").active and not can_tap "CollectLoot")

-- Loot still on the street when the player leaves is paid as the fight goes, once, whether or not collecting began.
for _, collecting in ipairs { 0, 0.5 } do
  load_scene "Fight"
  wait(1)
  component("FightMode_GameManager"):LevelCompleteShow()
  wait(1)
  local before, owed = setting "TotalCoins", component("Reward_Get").r
  if collecting > 0 then
    tap "CollectLoot"
    wait(collecting)
    assert(setting "TotalCoins" > before, "collecting had not begun")
  end
  tap "Next"
  wait_until(function() return scene() == "Fight" and component("Reward_Get") and not find("Victory").active end, 10)
  wait(1)
  assert(setting "TotalCoins" == before + owed, ("left with %d of %d paid"):format(setting "TotalCoins" - before, owed))
end
