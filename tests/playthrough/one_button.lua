-- one_button.lua GAME LEVEL: starts a level through the menus, then holds or taps only the main attack, or only the
-- gas, turning towards the nearest target in sight as a player would; declines every offer and tells how the level
-- ended. tools/difficulty plays it. A puzzle board has no main button, so it has no such player.
local fighter = require "lib.fighter"
local plain = require "lib.plain_player"
local rescue = require "lib.rescue"
local sight = require "lib.sight"
local town = require "lib.open_world_player"

local game, level = arg[1], tonumber(arg[2] or 1)

local PUNCH_REACH = 1.2
local ROAD_WINDOW, ROAD_LEAD = 8, 3 -- Track nodes searched ahead for the nearest, and steered for beyond it.
local STEER_SLACK = 0.02

local function turn_between(from, to) return (to - from + 180) % 360 - 180 end

local hold = require("lib.holder")()

function plain.let_go()
  release()
  hold = require("lib.holder")()
end

local function fight()
  return function()
    local enemy = fighter.nearest_enemy()
    if not enemy then return fighter.push(vec(-1, 0, 0)) end
    fighter.close_in(enemy.object)
    if can_tap "Punch" then tap "Punch" end
  end
end

-- The rescuer has to board before the gas is his to press.
local function rescue_drive()
  rescue.board()
  local ambulance = component("GameManager").Ambulance
  local arrow = ambulance:find("ambArrow"):component "AmbulanceArrow"
  return function()
    hold("Driving/Gas", true)
    local turn = arrow.target
        and turn_between(ambulance.forward:heading(), (arrow.target.position - ambulance.position):heading())
      or 0
    hold("Driving/Left", turn < -4)
    hold("Driving/Right", turn > 4)
  end
end

-- Full throttle, steering for the road a little ahead.
local function stunt()
  local line, car = module("rescue.stunt.lines")[level], component("StuntGameManager").Stunt_Car
  local index = 1
  local function away(node) return (vec(line[node]) - car.position):length() end
  return function()
    hold("Gas", true)
    for ahead = index, math.min(#line, index + ROAD_WINDOW) do
      if away(ahead) < away(index) then index = ahead end
    end
    local aim = vec(line[math.min(#line, index + ROAD_LEAD)])
    local drift = (aim - car.position):flat():normalized():dot(car.right)
    hold("Left", drift < -STEER_SLACK)
    hold("Right", drift > STEER_SLACK)
  end
end

-- The hero's main attack is a punch, so he walks up to the one he turns to.
local function open_world()
  return function()
    local victim = sight.nearest(town.rig, town.hero, tagged "Human")
    if victim and town.distance_to(victim.position) > PUNCH_REACH then
      town.steer((victim.position - town.hero.position):heading())
    elseif can_tap(town.stick) then
      town.halt()
    end
    if can_tap "Punch" then tap "Punch" end
  end
end

-- Each game's player, made once the level has begun, where the game's library has none of its own.
local PLAYERS = {
  fight = fight, city_rescue = rescue_drive, animal_rescue = rescue_drive, stunt = stunt, open_world = open_world,
}

local act
plain.play("one_button", game, level, function()
  act = act or assert(PLAYERS[game], game .. " has no one-button player")()
  act()
end)
