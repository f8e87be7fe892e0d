-- The fight game's screens and rewards, used as a player uses them.

local city = require "lib.city"
local fighter = require "lib.fighter"
local menus = require "lib.menus"

local function coins() return setting "TotalCoins" end

--- Taps an offer and gives what it paid.
local function earn(control)
  local before = coins()
  menus.tap(control)
  menus.wait_until(function() return coins() ~= before end, 20, "the grant of " .. control)
  return coins() - before
end

--- Closes a dialog. The second network pays before its advert opens, so the first tap may land on the advert.
local function close(dialog)
  repeat menus.tap(dialog .. "/Window/Close") until not find(dialog).shown
end

--- Sits through the advert of a grant that the second network paid before its advert opened.
local function settle()
  wait(1.5)
  menus.close_advert()
end

-- By now the second hero has been hired, and the third is still locked.
local function keys_choose_the_hero_and_the_level()
  fighter.start { level = 3, stay = true }
  local function step_to(way)
    key(way)
    step(3)
    return fighter.hero().name
  end
  assert(step_to "Right" == "IronMan" and has_text "DEADX", "the arrows step to the next hero")
  assert(step_to "Right" == "IronMan" and find("UnlockHulk").shown, "and on a locked one open its unlock page")
  key "Escape"
  step(2)
  assert(step_to "Left" == "Spider")
  key "L"
  wait(0.5)
  for _, way in ipairs { "Right", "Down", "Up" } do
    key(way)
    step(2)
  end
  key "Enter"
  step(2)
  if arg[1] then screenshot(arg[1] .. "/level_keys.png") end
  assert(find("Levels/Window/Body/Level2/Chosen").shown, "the arrows and Enter pick the second level")
  assert(fighter.hero().name == "Spider", "and do not step through the heroes behind the grid")
  key "Escape"
  step(2)
  key "Enter"
  menus.wait_until(function() return can_tap "Punch" end, 10, "the fight")
  assert(has_text "Level No :2" and find "KeysHelp", "the fight begins with a word on the keys")
  wait(6.5)
  assert(not find "KeysHelp", "which goes after a while")
end

local function the_menu_and_its_store_pay_coins_and_diamonds()
  fighter.start { level = 1, stay = true, settings = { Diamonds = 12 } }
  menus.tap "OpenMenu"
  assert(has_text "MENU" and find("FightMenu/Window/Body/MenuDiamonds/Value"):component("ui::Text").text == "12")
  menus.tap "OpenStore"
  wait(0.5)
  if arg[1] then screenshot(arg[1] .. "/store.png") end
  assert(earn "Coins1" == 300)
  settle()
  menus.tap "DiamondsTab"
  local diamonds = setting "Diamonds"
  menus.tap "Diamonds1"
  menus.wait_until(function() return setting "Diamonds" == diamonds + 5 end, 20, "the diamonds")
  settle()
  assert(earn "Trade" == 10 * 50 and setting "Diamonds" == diamonds + 5 - 10, "diamonds turn into coins")
  local balance = coins()
  menus.tap "Trade"
  step(3)
  assert(coins() == balance and setting "Diamonds" == diamonds - 5, "but only as many as there are")
  menus.tap "Store/Window/Close"
  assert(can_tap "OpenStore", "closing the store returns to the menu")
end

local function a_power_shop_left_while_zoomed_opens_again_whole()
  menus.tap "FightMenu/Window/Close"
  menus.tap "OpenPowers"
  menus.tap "ZoomIn"
  assert(find("SpiderShop/Zoom").shown)
  key "Escape"
  menus.tap "OpenPowers"
  assert(not find("SpiderShop/Zoom").shown and can_tap "ZoomIn")
  key "Escape"
end

local function an_advert_revives_a_knocked_out_hero_where_it_fell()
  fighter.start { level = 1 }
  assert(not find "KeysHelp", "under touch there is no word on the keys")
  menus.tap("ReviveWatch", 200)
  menus.watch_advert()
  menus.wait_until(function() return can_tap "Punch" and fighter.health_share() == 1 end, 10, "the hero on its feet")
  assert(not find("GameOver").shown)
  menus.wait_until(function() return fighter.health_share() < 1 end, 30, "the foes fighting on")
end

local function a_hero_who_does_nothing_loses_and_retries_the_level()
  fighter.start { level = 1 }
  local game = component "FightMode_GameManager"
  menus.tap("Retry", 200)
  menus.wait_until(function() return not game.exists end, 10, "the reload")
  assert(table.concat(events(), " "):find("M_FightNew:_1_Fail", 1, true))
  menus.wait_until(function() return can_tap "Punch" end, 20, "the level again")
  assert(has_text "Level No :1" and not find("SelectPlayerScreen").shown, "a retry plays the level, not the heroes")
end

local function a_pause_sends_the_enemies_away_and_the_gift_pays()
  wait(1)
  key "Escape"
  assert(not fighter.nearest_enemy())
  menus.tap "Resume"
  fighter.fight(function() return component("EnemyWaveSystem").currentWave == 1 end)
  menus.wait_until(function() return can_tap "Gift" end, 40, "the gift")
  assert(earn "Gift" == 500)
  assert(has_text("Score :" .. coins()), "the HUD shows the balance with the gift in it")
end

local function a_win_and_an_advert_unlock_a_hero()
  fighter.fight()
  menus.wait_until(function() return has_text "50%" end, 15, "the win counted as the first of two steps")
  assert(setting "VideoC1" == 1 and not can_tap "Claim")
  menus.tap "Watch"
  menus.tap("Hire", 20)
  assert(setting "PlayerFight1" == 1 and fighter.hero().name == "IronMan")
end

local function each_bonus_pays()
  menus.tap "OpenCards"
  assert(earn "Free1" >= 50 and earn "Watch2" >= 50)
  menus.tap "Collect"

  menus.tap "OpenMultiplier"
  wait(0.45)
  assert(earn "Stop" == 5 * 200, "the needle was stopped on the middle")
  close "Multiplier"

  menus.tap "OpenDoubling"
  local before, gems = coins(), setting "Diamonds"
  assert(earn "DoubleAll" == before and setting "Diamonds" == 2 * gems)
  close "Doubling"

  menus.tap "OpenPowerOffer"
  assert(earn "Buy" == -400, "with no power yet, the shop opens in the offer's place")
  close "PlayerAbilities"
end

local function a_later_win_offers_a_power_and_earlier_levels_can_be_replayed()
  menus.tap "Next"
  menus.tap "OpenLevels"
  wait(0.5)
  assert(can_tap "Levels/Window/Body/Level2" and not can_tap "Levels/Window/Body/Level3")
  tap "Levels/Window/Body/Level1"
  key "Escape"
  fighter.begin()
  assert(has_text "Level No :1")
  fighter.fight()
  fighter.reach_results()
  menus.tap "OpenPowerOffer"
  assert(earn "BuyOffer1" == -1000 and setting "SwordPower1" == 1)
  close "PowerOffer"
end

local function the_city_game_takes_over()
  menus.tap "City"
  menus.wait_for_scene "GamePlay"
  assert(setting "ModeCityBattle" == 1)
  local game = city.begin()
  assert(game.my_GameLevel == 0, "the city game begins at its first level")
end

the_menu_and_its_store_pay_coins_and_diamonds()
a_power_shop_left_while_zoomed_opens_again_whole()
an_advert_revives_a_knocked_out_hero_where_it_fell()
a_hero_who_does_nothing_loses_and_retries_the_level()
a_pause_sends_the_enemies_away_and_the_gift_pays()
a_win_and_an_advert_unlock_a_hero()
each_bonus_pays()
a_later_win_offers_a_power_and_earlier_levels_can_be_replayed()
the_city_game_takes_over()
keys_choose_the_hero_and_the_level()
