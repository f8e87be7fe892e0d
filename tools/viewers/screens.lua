-- Takes a picture of every menu screen and of the puzzle's screens: screens.lua FOLDER
--
-- tools/screens runs it at 4:3, 16:9 and 21:9. Each picture is FOLDER/NN-name.png, in the order a player meets them.
local menus = require "lib.menus"
local puzzle = require "lib.puzzle_player"

local folder = arg[1]
local count = 0

local function shot(name)
  count = count + 1
  screenshot(("%s/%02d-%s.png"):format(folder, count, name))
end

--- Taps a control, lets its panel pop in and takes the picture.
local function open(control, name, seconds)
  menus.tap(control)
  wait(seconds or 0.8)
  shot(name)
end

-- A first run: the splash, the consent form, the privacy screen, the loading to the menu and the event offer.
set_setting("TotalCoins", 2500)
launch()
wait(0.3)
shot "splash"
wait_until(function() return can_tap "ConsentAgree" end, 10, "the consent form")
wait(0.5)
shot "consent"
tap "ConsentAgree"
wait_until(function() return can_tap "Accept" end, 10, "the privacy screen")
wait(0.5)
shot "privacy"
tap "Accept"
wait(1)
shot "loading_menu"
menus.wait_until(function() return can_tap "Later" end, 20, "the event offer")
wait(0.8)
shot "event_offer"
tap "Later"
wait(1)
shot "main_menu"

-- The main menu's panels.
open("Settings", "settings")
key "Escape"
wait(0.5)
open("Lucky", "lucky_multiplier")
key "Escape"
wait(0.5)
open("Gift", "daily_reward")
menus.tap "Claim"
wait(1)
shot "daily_doubling"
menus.tap "NO, THANKS"
wait(0.5)
shot "daily_claimed"
key "Escape"
wait(0.5)
open("Profile", "profile")
key "Escape"
wait(0.5)
open("Exit", "exit_break", 1.2)
menus.wait_until(function() return can_tap "Stay" end, 5, "the exit question")
wait(0.5)
shot "exit"
tap "Stay"
wait(0.5)
menus.tap "FreeCoins"
wait(1)
shot "reward_cover"
wait_until(advert_showing, 10, "the advert")
wait(0.5)
shot "rewarded_advert"
menus.close_advert()
wait(0.5)
shot "reward_paid"

-- The sky shop, and back.
menus.tap "Sky"
menus.wait_for_scene "Sky"
wait(1)
shot "sky_shop"
tap "NIGHT/Card"
wait(0.5)
shot "sky_shop_night"
tap "Back"
menus.wait_for_scene "MainMenu"
wait(1)

-- The mode scroller, with a locked card and its offer.
menus.tap "Play"
menus.wait_for_scene "Mode"
wait(1)
shot "modes"
scroll_to "puzzle"
wait(0.5)
shot "modes_scrolled"
tap "puzzle"
wait(0.8)
shot "mode_locked"

-- Each game's player panel, shop and level screen, and the loading to its scene.
local WALKS = {
  { game = "shoot", shops = {} },
  { game = "fight", shops = {} },
  { game = "city_rescue", shops = { "ambulances", "heroes" } },
  { game = "stunt", shops = { "stunt_cars", "heroes" } },
  { game = "puzzle", shops = { "garage" } },
}
for _, walk in ipairs(WALKS) do
  menus.set_progress(walk.game, { level = 3 })
  menus.launch()
  menus.tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode(walk.game)
  wait(1)
  if #walk.shops == 0 then shot(walk.game .. "_player") end
  for _, shop in ipairs(walk.shops) do
    shot(walk.game .. "_" .. shop)
    tap "Next"
    wait(0.5)
    shot(walk.game .. "_" .. shop .. "_next")
    tap "Previous"
    wait(0.3)
    menus.choose_item(1)
  end
  if #walk.shops == 0 then menus.choose_player(walk.game, {}) end
  menus.wait_for_scene "Level"
  wait(1)
  shot(walk.game .. "_levels")
  menus.choose_level(walk.game, 1)
  wait(0.6)
  shot(walk.game .. "_loading")
end

-- The puzzle's board, its hints and help, its dialogs and its win.
menus.wait_for_scene "PuzzleGameplay"
wait(1.5)
shot "puzzle_board"
open("Hint-Button", "puzzle_hint")
puzzle.win()
wait(1)
shot "puzzle_won"
menus.tap "Next"
wait(1.5)
shot "puzzle_next"
component("GameManager_RollBall"):ShowExitDialog() -- no button opens it, but it belongs to the kit's look
wait(0.8)
shot "puzzle_exit_dialog"
key "Escape"
wait(0.5)
key "Escape"
wait(1)
shot "puzzle_left"

-- The end of a rescue level, shown at once: the rating question at level 3, then the reward panel.
menus.start("city_rescue", { level = 3 })
wait(2)
shot "rescue_play"
find("LevelComplete").shown = true
wait(1)
shot "rating"
menus.tap "Later"
wait(1)
shot "reward_counting"
menus.wait_until(function() return can_tap "RewardPanel/Window/Buttons/Next" end, 40, "the buttons")
wait(0.8)
shot "reward_panel"
