-- handover.lua GAME [LEVEL]: the game's playthrough begins, and the random player takes over at the results or at some
-- moment before. That takes random play to the places which it does not reach alone. It runs guarded as a playthrough,
-- so the random player leaves the device and the adverts as they are.
local menus = require "lib.menus"
local player = require "lib.random_player"

local LEVELS_IN_EVERY_GAME, LATEST_SECONDS, PLAY_SECONDS, LOOK_STEPS = 5, 150, 90, 20
local HANDED_OVER = {}

local game, level = arg[1], arg[2] or tostring(math.random(LEVELS_IN_EVERY_GAME))
local moment = math.random(2) == 1 and math.random() * LATEST_SECONDS or math.huge

local plain_step, steps = step, 0
function step(frames)
  for _ = 1, frames or 1 do
    plain_step(1)
    steps = steps + 1
    if steps % LOOK_STEPS == 0 and scene() == menus.games[game].scene then
      if now() > moment or can_tap "Next" then error(HANDED_OVER) end
    end
  end
end
function menus.leave_results() error(HANDED_OVER) end

arg = { level }
local finished, problem = pcall(require, game)
if not finished and problem ~= HANDED_OVER then error(problem, 0) end
step = plain_step
print(("%s %s, from %.0f s"):format(game, level, now()))

local tally = {}
player.troubles_device = false
player.play(PLAY_SECONDS, nil, tally)
if not quit_requested() then player.go_home() end
player.print_tally(tally)
