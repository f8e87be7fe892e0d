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
local PUNCH_REACH = 1.2
local ROAD_WINDOW, ROAD_LEAD = 8, 3 -- Track nodes searched ahead for the nearest, and steered for beyond it.
local STEER_SLACK = 0.02

local function turn_between(from, to) return (to - from + 180) % 360 - 180 end

local hold = require("lib.holder")()

function plain.let_go()
  city.let_go()
  hold = require("lib.holder")()
end

local lens = sight.lens

-- Holds Fire in whichever form is in play, and pushes the stick a little towards the enemy in sight.
local function city_game()
  local manager = component "GamePlayUIManagernew"
  local form
  return function()
    local hero = manager.Main_Player
    if hero.name ~= form then plain.let_go() end
    form = hero.name
    city.hold("Fire", true)
    local camera = lens()
    if not camera or not can_tap((form == "Spidy" and "Hero" or form) .. "Controls/Stick") then return end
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

-- The story's marked places, shown by their beacons wherever they are, and the prompt that starts the raid.
local BEACONS = { "RaidStart", "RaidMiddle", "RaidEnd", "BabyPickUp", "BabyDropOff" }
local STORY_PROMPTS = { "StartRaid", "TakeBaby" }

local function marked_beacon()
  for _, name in ipairs(BEACONS) do
    local beacon = find(name)
    if beacon and beacon.active then return beacon end
  end
end

-- The hero's main attack is a punch, so he walks up to the one he turns to, or else follows the story's beacon.
local function open_world()
  return function()
    for _, prompt in ipairs(STORY_PROMPTS) do
      if can_tap(prompt) then return tap(prompt) end
    end
    local target = sight.nearest(town.rig, town.hero, tagged "Human") or marked_beacon()
    if target and town.distance_to(target.position) > PUNCH_REACH then
      town.steer((target.position - town.hero.position):heading())
    elseif can_tap(town.stick) then
      town.halt()
    end
    if can_tap "Punch" then tap "Punch" end
  end
end

-- Each game's player, made once the level has begun.
local PLAYERS = {
  shoot = city_game, transform = city_game, fight = fight, city_rescue = rescue_drive, animal_rescue = rescue_drive, stunt = stunt, open_world = open_world,
}

local act
plain.play(game, level, function()
  act = act or assert(PLAYERS[game], game .. " has no one-button player")()
  act()
end)
