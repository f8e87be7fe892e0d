-- Between a won level's victory and its results comes a moment with an interstitial; offline the results come at once.
local level = require "level"
local menus = require "lib.menus"

local function win(game)
  game.score = game.requiredScore
  game:UpdateScore()
  menus.wait_until(function() return can_tap "Continue" end, 15, "the victory")
end

do
  win(level.play_alone(3))
  tap "Continue"
  assert(find("AdvertPause").active and not find("LevelComplete").active, "the pause comes first")
  wait(0.6)
  screenshot "/tmp/advert_pause.png"
  wait_until(advert_showing, 3, "its interstitial")
  menus.close_advert()
  wait_until(function() return find("LevelComplete").active end, 2, "the results")
  assert(not find("AdvertPause").active)
end

do
  set_device { reachability = "None" }
  win(level.play_alone(3))
  tap "Continue"
  step(2)
  assert(find("LevelComplete").active and not find("AdvertPause").active, "offline nobody waits")
end
