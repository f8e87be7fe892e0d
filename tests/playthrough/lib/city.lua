-- Plays the city game through its controls, in whichever form is in play.
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local city = {}

local FRAMES_BETWEEN_MOVES = 6
local SECONDS_PER_THOUSAND_POINTS = 40
local STUCK_SECONDS, REVERSE_SECONDS = 1.5, 1.2
local QUARRY_BIAS = 0.6
local CRAWL = 4 -- Metres a second.

local game, enemies, quarry, pressed, stuck_since, reversing_until

--- The angle from one heading to another, -180 to 180 degrees.
local function turn_between(from, to) return (to - from + 180) % 360 - 180 end

local function clamp(value) return math.max(-1, math.min(1, value)) end

local function control(name)
  local form = game.Main_Player.name
  return (form == "Spidy" and "Hero" or form) .. "Controls/" .. name
end

--- Holds a control of the form in play, or lets it go.
function city.hold(name, held)
  local path = control(name)
  if held and not pressed[path] and can_tap(path) then
    press(path)
    pressed[path] = true
  elseif not held and pressed[path] then
    release(path)
    pressed[path] = nil
  end
end

function city.let_go()
  release()
  pressed = {}
end

function city.tap(name) menus.tap(control(name)) end

function city.stick(x, y)
  if pressed.stick or can_tap(control "Stick") then
    stick(control "Stick", x, y)
    pressed.stick = x ~= 0 or y ~= 0
  end
end

--- The nearest robot or gunship, whichever the form can fight. It favours the last one chosen, so as not to dither.
local function choose_enemy()
  local best, best_distance = nil, math.huge
  local flying = game.isFlyMode or game.is_Flying_Car
  for _, enemy in ipairs(flying and enemies.FlyingEnemies or enemies.RobotEnemies) do
    local distance = (enemy.position - game.Main_Player.position):length()
    if enemy == quarry then distance = distance * QUARRY_BIAS end
    if enemy.active and distance < best_distance then best, best_distance = enemy, distance end
  end
  quarry = best
  return best
end

local function bearing(from, point) return turn_between(from.forward:heading(), (point - from.position):heading()) end

--- Pushes the stick towards a point as the camera sees it.
local function walk(point, push)
  local camera = game.is_Mkd and game.Cam_Makkdi or game.Cam_Robot
  local angle = math.rad(turn_between(camera.forward:heading(), (point - game.Main_Player.position):heading()))
  city.stick(math.sin(angle) * push, math.cos(angle) * push)
end

local function drive(point)
  local car = game.Main_Player
  local off, rolling = bearing(car, point), car:component("physics.Body").velocity:length()
  if rolling > 1 then stuck_since = now() end
  if now() - stuck_since > STUCK_SECONDS then reversing_until, stuck_since = now() + REVERSE_SECONDS, now() + 1 end
  local reversing = now() < reversing_until
  local steering = reversing and -off or off
  city.hold("Driving/Gas", not reversing and rolling < CRAWL)
  city.hold("Driving/Brake", reversing)
  city.hold("Driving/Left", steering < -4)
  city.hold("Driving/Right", steering > 4)
end

--- Turns the form to a point, advancing as little as it can.
local function turn_to(point)
  local off = bearing(game.Main_Player, point)
  if game.is_Car or game.is_Tank then
    drive(point)
  elseif game.is_Flying_Car then
    city.stick(clamp(off / 25), 0)
  elseif game.is_Dino then
    city.stick(clamp(off / 30) * 0.7, math.abs(off) > 3 and 0.7 or 0)
  else
    walk(point, math.abs(off) > 2 and 0.3 or 0)
  end
end

local function attack(enemy)
  local point = enemy.position
  local distance = (point - game.Main_Player.position):length()
  if game.is_Tank then
    local off = bearing(game.tankController.Hull, point)
    city.hold("TurretLeft", off < -5)
    city.hold("TurretRight", off > 5)
  else
    turn_to(point)
  end
  local lined_up = game.is_Tank or math.abs(bearing(game.Main_Player, point)) < 20
  if game.is_Mkd then
    if lined_up and distance < 35 and can_tap(control "Fire") then tap(control "Fire") end
  else
    city.hold("Fire", lined_up and distance < 45)
  end
end

--- Answers whatever has come between the player and the fight. True when there was something.
local function answer_interruption()
  local bar = game.gpuimnew_hs
  local answer = bar._H0p_Pannel.shown and "LastChance/Window/Buttons/Refill"
    or bar._H30s_Pannel.shown and "RefillOffer/Window/Buttons/Skip"
    or game.TAD.TAD_Pannel.shown and "Break/Window/Buttons/Skip"
  if not (answer or advert_showing() or bar.Reward and bar.Reward.shown) then return false end
  city.let_go()
  if not menus.close_advert() and answer then menus.tap(answer) end
  step()
  return true
end

--- Fights until `done` holds.
function city.fight_until(done, seconds)
  local deadline, climber = now() + seconds, game.Spidy:component("myPowerHandler")
  while not done() do
    assert(now() < deadline, ("the fight took too long: %d points"):format(game.score))
    if not answer_interruption() then
      local enemy = choose_enemy()
      if climber.at_Climb then
        city.let_go()
        city.tap "Jump"
      elseif enemy then
        attack(enemy)
      else
        city.let_go()
      end
      step(FRAMES_BETWEEN_MOVES)
    end
  end
  city.let_go()
end

--- In a freshly loaded level: presses Play, and gives the level's controller.
function city.begin()
  step(2)
  game, enemies = component "GamePlayUIManagernew", component "EnemiesSpawner"
  pressed, stuck_since, reversing_until = {}, now(), 0
  wait(1.5)
  menus.tap "MissionPanel/Window/Buttons/Play"
  return game
end

--- Takes the level's lesson, if it has one.
function city.take_lesson()
  wait(1)
  if game.my_GameLevel < 7 then menus.tap "Lesson" end
  wait(0.5)
end

function city.win()
  local seconds = 60 + game.requiredScore / 1000 * SECONDS_PER_THOUSAND_POINTS
  city.fight_until(function() return game.gameOverIsSuccess end, seconds)
end

--- From the save of a player who has reached the level, wins a level of "shoot" or "transform", goes on to the next,
--- and checks what was stored.
function city.play_through(mode, level)
  menus.start(mode, { level = level })
  city.begin()
  local balance = setting "TotalCoins"
  assert(game.requiredScore == (level == 1 and 1500 or level * 1000))
  city.take_lesson()
  local began = now()
  city.win()
  outcome.won { health = game.gpuimnew_hs._Current, seconds = now() - began, tries = 1 }
  step(2)
  local paid = tonumber(game.CoinsText.text)
  assert(paid >= game.requiredScore and setting "TotalCoins" == balance + paid, "the win pays the level's coins")

  repeat menus.tap "Continue" until not game.BG_Compelete.shown
  menus.leave_results "Next"
  local last = level == 100
  menus.wait_until(function() return not game.exists end, 20, "the level to be left")
  assert(scene() == (last and "MainMenu" or "GamePlay"))
  assert(setting(menus.games[mode].unlocked) == (last and 99 or level), "the next level is unlocked")
  local prefix = mode == "shoot" and "M_Shooting_" or "M_Transform_"
  local sent = table.concat(events(), " ")
  assert(sent:find(prefix .. level .. "_Str") and sent:find(prefix .. (last and "Clear" or level .. "_Win")), sent)
end

return city
