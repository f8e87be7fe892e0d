-- Opens a level of the city game for a test, with the advert service running.
local city = require "lib.city"
local menus = require "lib.menus"

local level = {}

local CARDS = { shoot = 0, transform = 2 }

--- Up to the level's first frames, with the mission panel showing. Gives the controller.
function level.load(number, mode)
  if scene() == "" then menus.launch() end
  set_setting("Current_Mode", CARDS[mode or "shoot"])
  set_setting("selectedLevel", number - 1)
  -- The scene that is left stores its own level again, so come by way of one that stores none.
  if scene() == "GamePlay" then
    load_scene "MainMenu"
    return level.load(number, mode)
  end
  load_scene "GamePlay"
  step(2)
  return component "GamePlayUIManagernew"
end

--- Past the mission panel and the lesson.
function level.play(number, mode)
  level.load(number, mode)
  local game = city.begin()
  city.take_lesson()
  return game
end

--- The same in empty streets, without the offers that come by the clock.
function level.play_alone(number, mode)
  local game = level.play(number, mode)
  component("EnemiesSpawner"):DisableAllEnemies()
  game.TraFFic.shown = false
  game.TAD.Active, game.gpuimnew_hs._H30s_Done = false, true
  return game
end

--- Puts the form in play in the street west of the plaza, facing north.
function level.to_street(game)
  game.Main_Player.position, game.Main_Player.rotation = vec(-30, game.Main_Player.position.y + 0.1, -25), vec(0, 0, 0)
  wait(0.3)
end

--- Shows a robot at full health some metres ahead of the form in play.
function level.robot_ahead(game, metres)
  local robot = find "Raiders/Robot1"
  robot.position = (game.Main_Player.position + game.Main_Player.forward * metres):flat()
  robot:component("Enemy").Health = 100
  game.AI_Emy.shown, robot.shown = true, true
  return robot
end

return level
