-- Wins one board of the puzzle with three stars: puzzle.lua LEVEL

local menus = require "lib.menus"
local outcome = require "lib.outcome"
local player = require "lib.puzzle_player"

local level = tonumber(arg[1] or 1)
local boards = module "puzzle.boards"
local board = boards[level]

-- From a board to the first pack's level screen, whose stars count the one board won so far.
local function open_the_first_pack()
  menus.tap "Packs"
  menus.wait_for_scene "SelectPackScene"
  wait(0.5)
  assert(has_text("3/" .. #boards * 3), "the pack counts the three stars won")
  menus.tap "Level Pack 1"
  menus.wait_for_scene "SelectLevel"
  wait(0.5)
end

menus.start("puzzle", { level = level })
local began = now()
assert(has_text("Level " .. level), "the level picked on the grid is the one that plays")

local moves, route = player.win()
outcome.won { seconds = now() - began, tries = 1 }
assert(#moves == board.moves, ("the shortest solution has %d moves, not %d"):format(#moves, board.moves))
assert(route == player.hinted_route(), "the hint shows the solution's track")
assert(component("GameManager_RollBall").stars == 3, "all three stars lie on the track")

menus.tap "Next"
menus.wait_until(function() return scene() == "Mode" or has_text("Level " .. level + 1) end, 10)
assert(setting "Puzzellevel" == level)
if level == #boards then return end

-- Back out of the pack screens to the board left, then in again to the board that the win opened.
open_the_first_pack()
menus.tap "Back"
menus.wait_for_scene "SelectPackScene"
menus.tap "Back"
menus.wait_for_scene "PuzzleGameplay"
assert(has_text("Level " .. level + 1), "back leads to the board left")
open_the_first_pack()
menus.tap(tostring(level + 1))
menus.wait_for_scene "PuzzleGameplay"
assert(has_text("Level " .. level + 1) and setting "Puzzellevel" == level, "the board picked is the one that plays")
