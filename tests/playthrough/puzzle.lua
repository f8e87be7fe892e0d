-- Wins one board of the puzzle with three stars: puzzle.lua LEVEL

local menus = require "lib.menus"
local outcome = require "lib.outcome"
local player = require "lib.puzzle_player"

local level = tonumber(arg[1] or 1)
local board = module("puzzle.boards")[level]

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
