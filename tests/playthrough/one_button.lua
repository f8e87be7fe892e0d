-- one_button.lua GAME LEVEL: starts a level through the menus, then holds or taps only the main attack, or only the
-- gas, turning towards the nearest target in sight as a player would; declines every offer and tells how the level
-- ended. tools/difficulty plays it. A puzzle board has no main button, so it has no such player.
local city = require "lib.city"
local fighter = require "lib.fighter"
local plain = require "lib.plain_player"
local rescue = require "lib.rescue"
local sight = require "lib.sight"
local town = require "lib.open_world_player"

local game, level = arg[1], tonumber(arg[2] or 1)

local STICK_PUSH = 0.3 -- Enough to turn the hero, not to run.
local SWEEP = { 0.3, 0 } -- Turns on the spot while nothing is in sight.

local function turn_between(from, to) return (to - from + 180) % 360 - 180 end

local hold = require("lib.holder")()

function plain.let_go()
  city.let_go()
  hold = require("lib.holder")()
end

local function city_game()
  local manager = component "GamePlayUIManagernew"
  local form
  return function()
    local hero = manager.Main_Player
    if hero.name ~= form then plain.let_go() end
    form = hero.name
    local camera = manager.is_Mkd and manager.Cam_Makkdi or manager.Cam_Robot
    city.hold("Fire", true)
    if not can_tap((form == "Spidy" and "Hero" or form) .. "Controls/Stick") then return end
    local enemy = sight.nearest(camera, hero, tagged "Enemy")
    if not enemy then return city.stick(table.unpack(SWEEP)) end
    local angle = math.rad(turn_between(camera.forward:heading(), (enemy.position - hero.position):heading()))
    city.stick(math.sin(angle) * STICK_PUSH, math.cos(angle) * STICK_PUSH)
  end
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

local function stunt()
  return function()
    hold("Gas", true)
  end
end

local function open_world()
  return function()
    local victim = sight.nearest(town.rig, town.hero, tagged "Human")
    if victim then town.look_at(victim.position) end
    if can_tap "Fire" then tap "Fire" end
  end
end

-- Each game's player, made once the level has begun.
local PLAYERS = {
  shoot = city_game, transform = city_game, fight = fight, city_rescue = rescue_drive,
  animal_rescue = rescue_drive, stunt = stunt, open_world = open_world,
}

assert(PLAYERS[game], game .. " has no one-button player")
local act
plain.play(game, level, function()
  act = act or PLAYERS[game]()
  act()
end)
