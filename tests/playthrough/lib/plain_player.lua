-- The plain players of tools/difficulty: each starts a level as the playthrough does, through the menus, then plays it
-- its own simple way, declines every offer, and tells how the level ended as a player sees it.
local city = require "lib.city"
local fighter = require "lib.fighter"
local menus = require "lib.menus"
local outcome = require "lib.outcome"
local rescue = require "lib.rescue"
local stunt_driver = require "lib.stunt_driver"
local town = require "lib.open_world_player"

local plain = {}

local LONGEST_SECONDS = 900 -- Past this, the level has neither been won nor lost.
local FRAMES_PER_LOOK = 6

-- The titles of the panels that end a level, in every game.
local LOST = { "MISSION FAILED", "LEVEL FAILED", "KNOCKED OUT", "OUT OF HEALTH" }
local WON = { "CITY SAVED", "VICTORY", "MISSION COMPLETE" }
local RESULTS = "RewardPanel/Window/Buttons/Next"

-- The buttons that turn an offer down, by the last part of their path: giving up before skipping, which may mean
-- starting again.
local DECLINE = { "GiveUp", "Skip", "Close", "Later" }

local function any_text(list)
  for _, text in ipairs(list) do
    if has_text(text) then return true end
  end
  return false
end

--- "won" or "lost" once a panel says so, else nil.
function plain.result()
  if any_text(LOST) then return "lost" end
  if any_text(WON) or can_tap(RESULTS) then return "won" end
end

--- Lifts every finger; a player that holds controls puts its own here, to forget what it held.
plain.let_go = release

--- Turns down whatever is offered on the screen and sits through any advert. True when there was something.
function plain.decline()
  if menus.close_advert() then return true end
  local offered = {}
  for _, control in ipairs(controls()) do offered[control:match "([^/]+)$"] = control end
  for _, name in ipairs(DECLINE) do
    if offered[name] then
      plain.let_go()
      tap(offered[name])
      step(2)
      return true
    end
  end
  return false
end

local function start_city(game, level)
  menus.start(game, { level = level })
  city.begin()
  city.take_lesson()
end

local function start_rescue(game, level)
  menus.start(game, { level = level })
  rescue.pass_film()
end

-- How each game's level is started: as far as its playthrough goes before it begins to play.
local STARTS = {
  shoot = start_city,
  transform = start_city,
  fight = function(_, level) fighter.start { level = level } end,
  city_rescue = start_rescue,
  animal_rescue = start_rescue,
  stunt = function(_, level)
    menus.start("stunt", { level = level })
    wait_until(function() return component "StuntGameManager" end, 5, "the stunt world")
    stunt_driver.get_in()
  end,
  open_world = function(_, level)
    town.start(level)
    if level > 2 then town.answer_phone() else town.chat() end
  end,
  puzzle = function(_, level) menus.start("puzzle", { level = level }) end,
}

-- The share of the hero's health left, in the games that show it on a bar.
local HEALTH = {
  shoot = function() return component("GPUIMN_HealthSystem").Health.fill end,
  fight = fighter.health_share,
  open_world = function() return component("VN_Health")._Current end,
}
HEALTH.transform = HEALTH.shoot

--- Starts a level of a game, then calls `act` every few frames until the level ends, and prints the outcome line.
function plain.play(game, level, act)
  assert(STARTS[game], "no such game: " .. tostring(game))
  STARTS[game](game, level)
  local began = now()
  local result
  repeat
    result = plain.result()
    if not result and not plain.decline() then
      act()
      step(FRAMES_PER_LOOK)
    end
  until result or now() - began > LONGEST_SECONDS
  plain.let_go()
  local facts = { health = HEALTH[game] and HEALTH[game](), seconds = now() - began }
  if result == "won" then
    outcome.won(facts)
  elseif result == "lost" then
    outcome.lost(facts)
  else
    outcome.unfinished(facts)
  end
end

return plain
