-- monkey.lua SECONDS [GAME [LEVEL]]: plays at random, in rounds that each start in a game, or in "menus", and end with
-- the way back to the main menu. What is not named is drawn anew for each round. It fails on a fault, a negative
-- balance or a dead end, and prints its seconds in each scene.
local menus = require "lib.menus"
local player = require "lib.random_player"

local ROUND_SECONDS = 240
local LEVELS = {
  menus = 1, shoot = 100, transform = 100, fight = 30, city_rescue = 10, animal_rescue = 10, stunt = 10, puzzle = 40,
  open_world = 12,
}
local PURSES = { 0, 100, 3000, 1000000 }

local seconds, named_game, named_level = tonumber(arg[1] or 60), arg[2], tonumber(arg[3])

local games = {}
for game in pairs(LEVELS) do table.insert(games, game) end
table.sort(games)

local function start(game, level)
  player.restart()
  local settings = { TotalCoins = player.pick(PURSES) }
  if game == "puzzle" then settings.Puzzellevel = level - 1 end
  if game == "open_world" then
    settings.Game_Mission_Wise, settings.Game_Mission_Level = math.min(level - 1, 2), math.max(level - 3, 0)
  end
  if game == "menus" then
    set_setting("TotalCoins", settings.TotalCoins)
    launch()
  else
    menus.set_progress(game, { level = level, settings = settings })
    player.enter(game)
  end
end

local tally, played = {}, 0
while played < seconds do
  local game = named_game or player.pick(games)
  local level = named_level or math.random(LEVELS[game])
  print(("%s %d"):format(game, level))
  start(game, level)
  local began = now()
  local function left_game() return game ~= "menus" and (scene() == "MainMenu" or scene() == "Mode") end
  player.play(math.min(seconds - played, math.random(ROUND_SECONDS)), left_game, tally)
  played = played + now() - began
  if not quit_requested() then player.go_home() end
end
player.print_tally(tally)
