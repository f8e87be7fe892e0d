-- Wins one stunt level, with each car and both kinds of hero in turn: stunt.lua LEVEL

local driver = require "lib.stunt_driver"
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local level = tonumber(arg[1] or 1)

menus.start("stunt", { level = level, vehicle = (level - 1) % 6 + 1, hero = (level - 1) % 8 + 1 })
local before = setting "TotalCoins"
wait_until(function() return component "StuntGameManager" end, 5, "the stunt world")
driver.get_in()
driver.drive_to_finish(level)
local clock = find("Hud/Clock/Value"):component "ui.Text"
local finished_in = clock.text
outcome.won { seconds = tonumber(finished_in), tries = 1 }
menus.wait_until(function() return component("Ui_Handler").Complete_Pannel.active end, 15)
assert(clock.text == finished_in, "the clock stops at the finish")
wait(1.5)
local h, m, s = find("Time/Amount"):component("ui.Text").text:match "(%d+) : (%d+) : (%d+)"
assert(h * 3600 + m * 60 + s == tonumber(finished_in), "the result gives the time of the finish")
assert(setting "TotalCoins" == before + 1800, "a win pays once")
assert(find("Prize/Amount"):component("ui.Text").text == "$ 1800", "the result panel shows the prize it paid")
assert(setting "LevelLock3" == math.min(level, 9), "the next level opens")
assert(setting "LevelWays" > 0, "coins lie on the way")
menus.leave_results "Next"
