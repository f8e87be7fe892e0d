-- Plays the city game through its controls, in whichever form is in play. It goes only for enemies that a player
-- could see: on the screen and not behind a building, or as a dot on the minimap.
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local city = {}

local FRAMES_BETWEEN_MOVES = 6
local SECONDS_PER_THOUSAND_POINTS = 40
local STUCK_SECONDS, REVERSE_SECONDS = 1.5, 1.2
local QUARRY_BIAS = 0.6
local CRAWL = 4 -- Metres a second.
local HALF_VIEW = 44 -- Degrees to either side of the middle of the picture that a 16:9 screen shows.
local MINIMAP_REACH = 75 -- Metres from the hero to the edge of the minimap.
local SIGHT_LAYERS = { "Building" }
local DEGREES_PER_PIXEL = 0.3 -- How far the hero's camera, or the monster's upper body, turns for each pixel of a drag.
local LONGEST_LOOK = 120 -- Degrees of the longest look-drag that a thumb makes at once.
local LOOK_SECONDS = 0.1
local CLOSE_IN = 25 -- Metres beyond which the hero walks up to his enemy.
local RETRY = "FailPanel/Window/Buttons/Retry"
local TRANSFORM, ALL_SHIFTS = 6, 7 -- The game mode of Transform, and the level index from which every shift is open.

local CROWD, CROWD_REACH = 1, 12 -- Enemies in sight within this many metres that are worth a power's blast.
local BLASTS = { "Power0", "Power1", "Power4" } -- The powers that strike all round, taken in turn.

local game, enemies, quarry, pressed, stuck_since, reversing_until, blasts, style
local refills = 0 -- The rewarded health refills taken since the level was first started.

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

local lens = require("lib.sight").lens

--- Whether a player sees the enemy: inside the picture, and with no building between it and the camera.
local function in_sight(enemy)
  local camera = lens()
  if not camera then return false end
  local middle = enemy:find("MissileTarget").position
  local offset = middle - camera.position
  if math.abs(turn_between(camera.forward:heading(), offset:heading())) > HALF_VIEW then return false end
  return raycast(camera.position, offset:normalized(), offset:length(), { layers = SIGHT_LAYERS }) == nil
end

--- Whether the enemy shows as a dot on the minimap.
local function on_minimap(enemy)
  local offset = enemy.position - game.Main_Player.position
  return game.MinimapPanel.shown and math.max(math.abs(offset.x), math.abs(offset.z)) <= MINIMAP_REACH
end

--- The nearest robot or gunship that the form can fight and a player can make out, and whether it is in sight. It
--- favours one in sight, and then the last one chosen, so as not to dither.
local function choose_enemy()
  local best, best_distance, best_seen = nil, math.huge, false
  local flying = game.isFlyMode or game.is_Flying_Car
  for _, enemy in ipairs(flying and enemies.FlyingEnemies or enemies.RobotEnemies) do
    if enemy.active then
      local seen = in_sight(enemy)
      if seen or on_minimap(enemy) then
        local distance = (enemy.position - game.Main_Player.position):length()
        if enemy == quarry then distance = distance * QUARRY_BIAS end
        if (seen and not best_seen) or (seen == best_seen and distance < best_distance) then
          best, best_distance, best_seen = enemy, distance, seen
        end
      end
    end
  end
  quarry = best
  return best, best_seen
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

--- Drags the view of the hero towards a point, and gives the angle that was left to turn.
local function look_towards(point)
  local camera = lens()
  local off = turn_between(camera.forward:heading(), (point - camera.position):heading())
  if math.abs(off) > 3 then
    local turn = math.max(-LONGEST_LOOK, math.min(LONGEST_LOOK, off))
    -- An offer that opens by the clock may come up under the thumb; the next move answers it.
    local dragged, fault = pcall(drag, control(game.is_Mkd and "DragArea" or "LookPad"), turn / DEGREES_PER_PIXEL, 0,
      LOOK_SECONDS)
    if not dragged then
      if not tostring(fault):find("is there instead", 1, true) then error(fault, 0) end
      city.let_go()
    end
  end
  return off
end

--- Turns the form to a point, advancing as little as it can.
local function turn_to(point)
  local off = bearing(game.Main_Player, point)
  if game.is_Sdy then
    look_towards(point)
    city.stick(0, (point - game.Main_Player.position):flat():length() > CLOSE_IN and 0.6 or 0)
  elseif game.is_Car or game.is_Tank then
    drive(point)
  elseif game.is_Flying_Car then
    city.stick(clamp(off / 25), 0)
  elseif game.is_Dino then
    city.stick(clamp(off / 30) * 0.7, math.abs(off) > 3 and 0.7 or 0)
  else
    look_towards(point)
    walk(point, math.abs(off) > 2 and 0.3 or 0)
  end
end

--- Whether enough robots in sight stand near the hero on foot for a blast of his powers.
local function crowded()
  if not (game.is_Sdy and not game.isFlyMode) then return false end
  local near = 0
  for _, robot in ipairs(enemies.RobotEnemies) do
    if robot.active and (robot.position - game.Main_Player.position):length() < CROWD_REACH and in_sight(robot) then
      near = near + 1
    end
  end
  return near >= CROWD
end

--- Sets off the next of the powers that strike all round, if its button is back.
local function blast()
  local button = BLASTS[blasts % #BLASTS + 1]
  if not can_tap(button) then return false end
  city.let_go()
  -- Letting go takes a frame, in which an offer may have come up over the button.
  if not can_tap(button) then return false end
  tap(button)
  blasts = blasts + 1
  return true
end

local function attack(enemy, seen)
  if style == "playthrough" and crowded() and blast() then return end
  local point = enemy.position
  local distance = (point - game.Main_Player.position):length()
  if game.is_Tank and seen then
    for _, pedal in ipairs { "Driving/Gas", "Driving/Brake", "Driving/Left", "Driving/Right" } do
      city.hold(pedal, false)
    end
    local off = bearing(game.tankController.Hull, point)
    city.hold("TurretLeft", off < -5)
    city.hold("TurretRight", off > 5)
  else
    turn_to(point)
  end
  local aim = (game.is_Sdy or game.is_Mkd) and lens() or game.Main_Player
  local lined_up = seen and (game.is_Tank or math.abs(bearing(aim, point)) < (game.is_Sdy and 8 or 20))
  if game.is_Mkd then
    if lined_up and distance < 35 and can_tap(control "Fire") then tap(control "Fire") end
  else
    city.hold("Fire", lined_up and distance < 45)
    if game.is_Flying_Car then city.hold("Missile", lined_up) end
  end
end

--- The cycle button of each form, in the order that leads from the hero to the flying car.
local CYCLE = { Spidy = "ToCar", CarRun = "ToTank", Tank = "ToDino", Dino = "ToMonster", Makkdi = "ToFlyingCar" }

--- Whether to take the flying car: in Transform, once every shift is open, its guns and homing missiles beat the
--- armoured gunships far faster than the hero's wrist gun, for twice the points a kill.
local function flying_car_pays()
  return game.my_GameMode == TRANSFORM and game.my_GameLevel >= ALL_SHIFTS and not game.is_Flying_Car
end

--- Shifts through the cycle to the flying car, as far as the buttons in sight allow.
local function shift_to_flying_car()
  city.let_go()
  repeat
    local button = CYCLE[game.Main_Player.name]
    if not (button and can_tap(control(button))) then return end
    tap(control(button))
    wait(0.3)
  until game.is_Flying_Car
end

--- What each kind of player answers to the last chance: the playthrough takes the refill, the others give up.
local LAST_CHANCE = {
  playthrough = "LastChance/Window/Buttons/Refill",
  one_button = "LastChance/Window/Buttons/GiveUp",
  idle = "LastChance/Window/Buttons/GiveUp",
}

--- Answers whatever has come between the player and the fight, and turns the other offers down. True when there was
--- something.
local function answer_interruption(player)
  local bar = game.gpuimnew_hs
  local answer = bar._H0p_Pannel.shown and LAST_CHANCE[player]
    or bar._H30s_Pannel.shown and "RefillOffer/Window/Buttons/Skip"
    or game.TAD.TAD_Pannel.shown and "Break/Window/Buttons/Skip"
  if not (answer or advert_showing() or bar.Reward and bar.Reward.shown) then return false end
  city.let_go()
  if not menus.close_advert() and answer then
    menus.tap(answer)
    if answer == LAST_CHANCE.playthrough then refills = refills + 1 end
  end
  step()
  return true
end

local function lost() return game.FailPannel.shown end

--- Plays as `player` until `done` holds or the level is lost. The "playthrough", the default, fights with every form
--- and fails when time is up; "one_button" only holds Fire and turns to the nearest enemy in sight, and "idle" does
--- nothing, until time is up.
function city.fight_until(done, seconds, player)
  player = player or "playthrough"
  style = player
  local deadline, climber = now() + seconds, game.Spidy:component("myPowerHandler")
  while not (done() or lost() or (player ~= "playthrough" and now() > deadline)) do
    assert(now() < deadline, ("the fight took too long: %d points"):format(game.score))
    if not answer_interruption(player) then
      local enemy, seen = choose_enemy()
      if player == "idle" then
        city.let_go()
      elseif climber.at_Climb then
        city.let_go()
        city.tap "Jump"
      elseif player == "playthrough" and flying_car_pays() then
        shift_to_flying_car()
      elseif enemy then
        attack(enemy, seen)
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
  pressed, stuck_since, reversing_until, quarry, blasts = {}, now(), 0, nil, 0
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

local function time_for_level() return 60 + game.requiredScore / 1000 * SECONDS_PER_THOUSAND_POINTS end

local function health() return game.gpuimnew_hs.Health.fill end

--- Fights, past the lesson, until the level is won, and tells how it ended. After a loss it retries through the fail
--- panel, up to `tries` times in all.
function city.win(tries)
  for try = 1, tries or 1 do
    local started = now()
    city.fight_until(function() return game.gameOverIsSuccess end, time_for_level())
    if game.gameOverIsSuccess then
      outcome.won { health = health(), seconds = now() - started, tries = try, refills = refills }
      return
    end
    assert(try < (tries or 1), "the level was lost")
    menus.tap(RETRY)
    menus.wait_until(function() return not game.exists end, 20, "the level to restart")
    menus.wait_for_scene "GamePlay"
    city.begin()
    city.take_lesson()
  end
end

--- Plays a level as a player who only holds Fire and turns to the nearest enemy ("one_button"), or as one who does
--- nothing ("idle"), declining every offer, and tells how it ended.
function city.try_as(mode, level, player)
  menus.start(mode, { level = level })
  refills = 0
  city.begin()
  local started = now()
  city.take_lesson()
  city.fight_until(function() return game.gameOverIsSuccess end, time_for_level(), player)
  local facts = { health = health(), seconds = now() - started, tries = 1, refills = refills }
  if game.gameOverIsSuccess then outcome.won(facts) else outcome.lost(facts) end
end

local TRIES = 3

--- From a save that has the level open, wins a level of "shoot" or "transform", goes on to the next, and checks what
--- was stored.
function city.play_through(mode, level)
  menus.start(mode, { level = level })
  refills = 0
  city.begin()
  local balance = setting "TotalCoins"
  assert(game.requiredScore == (level == 1 and 1500 or level * 1000))
  city.take_lesson()
  city.win(TRIES)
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
