-- Takes one of the README's pictures: showcase.lua NAME FILE

local menus = require "lib.menus"

--- A test that holds from so many seconds on.
local function after(seconds)
  local moment = now() + seconds
  return function() return now() > moment end
end

local shots = {}

function shots.menu()
  menus.launch()
  wait(2)
end

function shots.city()
  local city = require "lib.city"
  menus.start("shoot", { level = 60 })
  city.begin()
  city.fight_until(after(9), 10)
end

function shots.stunt()
  local driver = require "lib.stunt_driver"
  menus.start("stunt", { level = 6 })
  wait(2)
  driver.get_in()
  driver.drive(6, after(6))
end

function shots.open_world()
  local player = require "lib.open_world_player"
  player.start(3)
  player.steer(0)
  for _ = 1, 20 do player.pass() end
end

function shots.fight()
  local fighter = require "lib.fighter"
  fighter.start { level = 12, hero = 2 }
  fighter.fight(fighter.nearest_enemy)
  fighter.fight(after(1.5))
end

function shots.puzzle()
  menus.start("puzzle", { level = 24 })
  wait(2)
end

shots[arg[1]]()
screenshot(arg[2])
