-- The puzzle's moves, hints, switches, dialogs and records, played on its shipped boards.

local player = require "lib.puzzle_player"

local function open(level)
  set_setting("Puzzellevel", level - 1)
  load_scene "PuzzleGameplay"
  return component "GameManager_RollBall"
end

local function boards_differ_and_grow_harder()
  local seen, boards = {}, module "puzzle.boards"
  for level, board in ipairs(boards) do
    local text = table.concat(board)
    assert(not seen[text], "board " .. level .. " is a repeat")
    assert(board.moves >= (level > 1 and boards[level - 1].moves or 1))
    seen[text] = true
  end
  assert(#boards == 40 and boards[1].moves == 1 and boards[40].moves >= 12)
end

-- On the first board: solid tiles fill the top row and cell 5, cell 10 is fixed, 9, 11, 13, 14 and 16 are free.
local function moves()
  open(1)
  local before = player.read()
  local from, to = player.pixel(player.centre(8)), player.pixel(player.centre(12))
  drag(from, 0, to[2] - from[2] + 25, 0.1)
  wait(1)
  assert(player.read() == before, "nothing slides onto a tile that is still popping in")

  player.move(10, 9)
  player.move(1, 2)
  assert(player.read() == before, "fixed and blocked tiles stay")

  local edge = player.pixel(player.centre(15) + vec(0.6, 0))
  drag(edge, player.pixel(player.centre(13))[1] - edge[1], 0, 0.6)
  wait(0.3)
  assert(player.read():sub(13, 15) == before:sub(15, 15) .. "..", "a tile held by its end slides two cells in one drag")
end

local function hints_are_spent_and_kept()
  restart()
  open(5)
  assert(has_text "Hint (10)", "a first run shows the hints in hand")
  local last = components("render.Sprite", component("Hint").object)[#player.hinted_route()]
  tap "Hint-Button"
  wait(2)
  assert(last.color.a > 0.6 and has_text "Hint (9)" and setting "Hints" == 9)
  tap { 200, 400 }
  assert(last.color.a == 0, "the next press puts the hint out")

  set_setting("Hints", 0)
  open(5)
  tap "Hint-Button"
  assert(setting "Hints" == 0 and not component("Hint").show)
end

local function help_sound_and_sharing()
  open(2)
  assert(has_text "Tap a purple tile")
  tap "Sound"
  assert(not has_text "Tap a purple tile" and setting "SoundSettings" == 0)
  tap "Sound"
  assert(setting "SoundSettings" == 1)
  tap "Share"
  assert(asked("Share")[1]:find("I play this new cool puzzle game - ", 1, true))

  local first, second = components("helpNext", nil, true)[1], find "Help 3"
  first.NextHelp, first.object.shown = second, true
  tap { 200, 400 }
  wait(6)
  assert(second.active and time_scale() == 0, "a following overlay pauses the game")
  tap { 200, 400 }
  assert(not second.active and time_scale() == 1)
end

local function dialogs()
  local controller = open(4)
  controller:ShowCongratsDialog(2)
  assert(has_text "You got 2 hints" and not has_text "Leave the game?")
  wait(0.5)
  tap "OK"
  set_device { reachability = "None" }
  controller:ShowRewardedVideo()
  assert(find("InternetErrorDialog").active)
  set_device { reachability = "Local" }
  controller:ShowExitDialog()
  wait(0.5)
  tap "EXIT"
  assert(quit_requested())
  restart()
end

local function a_stored_level_beyond_the_last_plays_the_last()
  open(41)
  assert(has_text "Level 40" and setting "Puzzellevel" == 39)
end

local function packs_record_stars_and_open_the_next()
  open(1):LoadStandartModePacks()
  wait(0.5)
  assert(has_text "0/120" and setting "LP_level_pack_2" == 0)
  tap "Level Pack 1"
  wait(0.5)
  tap "2"
  assert(scene() == "SelectLevel", "a closed level does not open")
  set_setting("LP1_level-1stars", 1)
  tap "1"
  wait_for_scene "PuzzleGameplay"
  player.win()
  assert(setting "LP1_level-1stars" == 3 and setting "LP_level_pack_1stars" == 2 and setting "LP1_level-2" == 1)
  wait(3)
  assert(#components "physics2d.Body" == 7, "the five loose tiles have fallen; the track and the ball stay")

  set_setting("LP1_level-40", 1)
  component("GameManager_RollBall"):LoadSelectLevelScene()
  wait(0.5)
  tap "40"
  wait_for_scene "PuzzleGameplay"
  player.win()
  assert(setting "LP_level_pack_1completed" == 1 and setting "LP_level_pack_2" == 1)
end

local function the_stars_it_takes_turn_to_sparkles()
  local controller = open(1)
  player.win()
  local sparkling = 0
  for _, particles in ipairs(components("render.Particles", nil, true)) do
    local sparkles = particles.object
    if sparkles.name == "StarSparkles" and sparkles.active then
      sparkling = sparkling + 1
      assert(not sparkles.parent:find("StarPicture").active, "a star shows beside its sparkles")
    end
  end
  assert(controller.stars > 0 and sparkling == controller.stars, sparkling .. " stars sparkle, not " .. controller.stars)
end

local function the_offer_doubles_the_balance_at_the_grant()
  local menus = require "lib.menus"
  restart()
  menus.start("puzzle", { level = 4, settings = { TotalCoins = 120 } })
  wait(1.5)
  menus.tap "Double"
  wait(5.5)
  set_setting("TotalCoins", 1500000000)
  menus.wait_until(function() return setting "TotalCoins" ~= 1500000000 end, 15)
  assert(setting "TotalCoins" == 2147483647)
end

boards_differ_and_grow_harder()
hints_are_spent_and_kept()
moves()
help_sound_and_sharing()
dialogs()
a_stored_level_beyond_the_last_plays_the_last()
packs_record_stars_and_open_the_next()
the_stars_it_takes_turn_to_sparkles()
the_offer_doubles_the_balance_at_the_grant()
