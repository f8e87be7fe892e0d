-- Plays a rescue level with the on-screen controls, reading only what a player sees: arrows, markers and buttons.
local holder = require "lib.holder"
local menus = require "lib.menus"
local outcome = require "lib.outcome"

local rescue = {}

local PRIZE = 1800
local TRIES = 3
local HELD = { PUMP = true, SPRAY = true }
local AMBULANCE_HALF = { x = 1.6, z = 3.3 } -- With room for a walker.

--- Called with a name at each moment worth a picture.
function rescue.moment(_) end

local function turn_to(heading, from) return (heading - from + 180) % 360 - 180 end

local function place(point) return vec(point[1], 0, point[2]) end

local function game() return component "GameManager" end

local function failed() return component("Ui_Handler").Fail_Pannel.active end

--- `test`, or the level lost.
local function or_failed(test) return function() return test() or failed() end end

-- A content table's key 0 reaches a script as a name.
local function site()
  local sites, row = module "rescue.sites", game().LevelCount
  return sites[row] or sites[tostring(row)]
end

-- On foot.

local function crosses(vehicle, from, to)
  for share = 0, 1, 0.05 do
    local offset = from + (to - from) * share - vehicle.position
    local across, along = math.abs(offset:dot(vehicle.right)), math.abs(offset:dot(vehicle.forward))
    if across < AMBULANCE_HALF.x - 0.25 and along < AMBULANCE_HALF.z - 0.25 then return true end
  end
  return false
end

--- The goal itself, or the best corner by which to get round the vehicle.
local function next_place(vehicle, from, goal)
  if not vehicle or not crosses(vehicle, from, goal) then return goal end
  local best, shortest = goal, math.huge
  for _, side in ipairs { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } } do
    local corner = vehicle.position + vehicle.right * (side[1] * AMBULANCE_HALF.x)
      + vehicle.forward * (side[2] * AMBULANCE_HALF.z)
    local way = (corner - from):length() + (goal - corner):length() + (crosses(vehicle, corner, goal) and 5 or 0)
    if way < shortest and (corner - from):flat():length() > 0.3 and not crosses(vehicle, from, corner) then
      best, shortest = corner, way
    end
  end
  return best
end

--- Pushes the stick towards where the guide arrow points until `arrived`.
function rescue.follow_arrow(arrived, vehicle)
  local manager = game()
  local hero, camera, pad = manager.Player, manager.PlayerCamera, manager.PlayerCanvas.children[1]
  local arrow = hero:find("ambArrow"):component "AmbulanceArrow"
  local deadline = now() + 40
  while not arrived() do
    assert(now() < deadline, "the rescuer does not get to " .. tostring(arrow.target and arrow.target.position))
    if pad.active and arrow.target then
      local way = (next_place(vehicle, hero.position, arrow.target.position) - hero.position):flat()
      local angle = math.rad(turn_to(way:heading(), camera.forward:heading()))
      local push = way:length() < 1.5 and 0.6 or 1
      stick(pad, push * math.sin(angle), push * math.cos(angle))
    end
    step(2)
  end
  release()
end

-- At the wheel.

--- The point of the way that lies `lead` metres beyond the vehicle, and the metres to the next corner.
local function look_ahead(way, leg, position, lead)
  local from, to = way[leg], way[leg + 1]
  local direction = (to - from):normalized()
  local left = (to - position):dot(direction)
  if left > lead or not way[leg + 2] then return to - direction * math.max(left - lead, -6), left end
  return to + (way[leg + 2] - to):normalized() * (lead - math.max(left, 0)), left
end

--- Drives along the places of `path` until `arrived`.
function rescue.drive(path, arrived)
  local ambulance = game().Ambulance
  local body, hold = ambulance:component "physics.Body", holder()
  local way, leg, deadline = {}, 1, now() + 150
  for index, point in ipairs(path) do way[index] = place(point) end
  while not arrived() do
    assert(now() < deadline, "the ambulance is stuck at " .. tostring(ambulance.position))
    local position, speed = ambulance.position:flat(), body.velocity:length()
    local aim, left = look_ahead(way, leg, position, 6 + speed * 0.35)
    if left < 4 and way[leg + 2] then leg = leg + 1 end
    local turn = turn_to((aim - position):heading(), ambulance.forward:heading())
    local limit = (left < 8 + speed * 1.1 or math.abs(turn) > 25) and 9 or 22
    hold("Driving/Left", turn < -4)
    hold("Driving/Right", turn > 4)
    hold("Driving/Gas", speed < limit)
    hold("Driving/Brake", speed > limit + 3)
    step(2)
  end
  release()
end

--- Takes off, climbs over the roofs and flies where the guide arrow points until `arrived`.
function rescue.fly(arrived)
  tap "VehicleCanvas/Fly"
  local flyer, hold, deadline = find "FlyingAmbulance", holder(), now() + 90
  local arrow = flyer:find("ambArrow"):component "AmbulanceArrow"
  while not arrived() do
    assert(now() < deadline, "the flying ambulance is stuck at " .. tostring(flyer.position))
    local turn = turn_to((arrow.target.position - flyer.position):heading(), flyer.forward:heading())
    local high = flyer.position.y > 62
    stick("FlightStick", math.max(-1, math.min(1, turn / 25)), high and 0 or 1)
    hold("Thrust", high and math.abs(turn) < 20)
    if high then rescue.moment "flying" end
    step(2)
  end
  release()
end

-- The stages of a level.

--- Sits through the film and answers its call, or presses the skip button; then watches the advert.
function rescue.pass_film(watch)
  local instruction = game().InstructionPannel
  if watch then menus.tap("CallButton", 90) else menus.tap "Skip" end
  menus.wait_until(function() return instruction.active end, 60, "the instruction")
  wait(1)
  rescue.moment "instruction"
  menus.tap "Instruction/Window/Buttons/Start"
end

function rescue.board()
  wait(0.5)
  rescue.moment "start"
  local button = find "Board"
  rescue.follow_arrow(function() return button.active end, find "Boarding")
  wait(0.4)
  rescue.moment "door"
  tap(button)
  wait(0.5)
  rescue.moment "boarded"
end

local function offered_action(buttons)
  for _, button in ipairs(buttons) do
    if button.active then return button end
  end
end

local function act(button, panel)
  wait(0.5)
  if not HELD[button.name] then
    tap(button)
    wait(button.name == "STRETCHER" and 6.2 or button.name == "PLACE" and 0.3 or 0.9)
    return rescue.moment(button.name)
  end
  press(button)
  wait(2)
  rescue.moment(button.name)
  wait_until(function() return panel.active end, 10, "the bar to fill")
  release()
end

--- Does every step until `done`.
function rescue.give_first_aid(done)
  local manager = game()
  local panel, walking, buttons = manager.Workingpannel, manager.PlayerCanvas, {}
  for _, child in ipairs(find("FirstAid").children) do
    if child:component "ui.Button" then table.insert(buttons, child) end
  end
  wait(1)
  rescue.moment "parked"
  while true do
    wait_until(function() return done() or walking.active or offered_action(buttons) end, 25, "the next step")
    if done() then return end
    local button = offered_action(buttons)
    if button then
      act(button, panel)
    else
      rescue.follow_arrow(function() return offered_action(buttons) or not walking.active end, manager.Ambulance)
    end
  end
end

--- From the instruction to the start of the end sequence. False if the level is lost on the way.
function rescue.win(flying)
  local manager, plan = game(), site()
  local panel, controls, hud = manager.Workingpannel, manager.VehicleCanvas, find("Hud"):component "ui.Canvas"
  local function travel(path, arrived)
    if flying then rescue.fly(or_failed(arrived)) else rescue.drive(path, or_failed(arrived)) end
  end
  local function over() return not hud.enabled end
  rescue.board()
  travel(plan.way_out, function() return panel.active end)
  if failed() then return false end
  rescue.give_first_aid(or_failed(function() return controls.active or over() end))
  if failed() then return false end
  if not over() then travel(plan.way_back, over) end
  if failed() then return false end
  local left = tonumber(find("Clock/Value"):component("ui.Text").text)
  print(("row %d: %d of %d seconds left"):format(plan.row, left, plan.seconds))
  return true, left / plan.seconds
end

--- Plays a level of "city_rescue" or "animal_rescue" from the launch to the next level. The levels take turns with
--- the heroes and the ambulances, and every fifth is flown.
function rescue.play(game_name, level)
  local lock = menus.games[game_name].unlocked
  menus.start(game_name, { level = level, vehicle = (level - 1) % 4 + 1, hero = (level - 1) % 8 + 1 })
  local started, tries, won, time_left, balance = now(), 0, false, nil, nil
  repeat
    tries = tries + 1
    rescue.pass_film()
    balance = setting "TotalCoins"
    won, time_left = rescue.win(level % 5 == 3)
    if not won then
      assert(tries < TRIES, "the level is lost " .. TRIES .. " times")
      local lost = game()
      menus.tap "Failed/Window/Buttons/Retry"
      menus.wait_until(function() return not lost.exists and game() end, 20, "the level again")
    end
  until won

  local results = find "LevelComplete"
  for second = 1, 40 do
    if results.active then break end
    wait(1)
    if second % 7 == 6 then rescue.moment("ending " .. second) end
  end
  assert(setting "TotalCoins" == balance + PRIZE, "the level pays its prize once")
  local shown = find("RewardPanel/Window/Body/Column/Prize/Amount"):component("ui.Text").text
  assert(shown == "$ " .. PRIZE, "the result panel does not show the prize it paid: " .. shown)
  assert(setting(lock) == math.min(level, 9), "the next level is unlocked")
  local picked_up = setting "LevelWays"
  wait(3)
  rescue.moment "results"
  menus.leave_results "Next"
  assert(setting "TotalCoins" > balance + PRIZE + picked_up, "the coins of the way and the bonus are paid")
  outcome.won { time_left = time_left, seconds = now() - started, tries = tries }
  if level == 10 then return menus.wait_for_scene "Mode" end
  menus.wait_until(function() return has_text("Level : " .. level + 1) end, 20, "the next level")
end

return rescue
