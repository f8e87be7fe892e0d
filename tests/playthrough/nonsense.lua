-- nonsense.lua GAME [MIXTURES]: with nonsense under every key that the game and the menus use, a player still gets into
-- the game, plays and gets back. Each kind of nonsense has a round, and then come rounds that mix them.
local menus = require "lib.menus"
local player = require "lib.random_player"

local game, mixtures = arg[1], tonumber(arg[2] or 1)

local PLAY_SECONDS = 15
local NONSENSE = { -2147483648, 2147483647, -1, "nonsense", 1e30 }

local function play()
  player.enter(game)
  player.play(PLAY_SECONDS, function() return scene() ~= menus.games[game].scene end)
  if not quit_requested() then player.go_home() end
end

local function play_with(title, value)
  print(title)
  player.restart()
  for _, name in ipairs(used_settings()) do
    local stored = value()
    set_setting(name, stored, math.type(stored) == "float" and "float" or nil)
  end
  play()
end

used_settings()
play()
assert(#used_settings() > 10, "the keys were not noted")
for _, value in ipairs(NONSENSE) do
  play_with(value, function() return value end)
end
for mixture = 1, mixtures do
  play_with("mixture " .. mixture, function() return math.random(3) == 1 and 1 or player.pick(NONSENSE) end)
end
