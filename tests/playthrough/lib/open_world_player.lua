-- Plays the open world's hero through his on-screen controls.
local menus = require "lib.menus"

local player = {}

local UP = vec(0, 1, 0)
local LASER_RANGE = 14
local SHORE = 4          -- metres he keeps from deep water, whose edge the town's map shows
local MAP_RANGE = 66     -- metres round him in which the minimap shows a person's dot, whichever way it is turned
local CALL_TRIES, CALL_FRAMES = 3, 600
local FEND_RANGE = 20    -- metres within which he turns on whoever comes at him while he waits
local LOW_HEALTH = 0.7   -- below this share he goes for first aid
local INTERRUPTIONS = {
  "HealthPanel/Window/Close", "CoinPanel/Window/Close", "LaserPanel/Window/Close", "SprintPanel/Window/Close",
}

local junctions, interruptions, waters

--- What a failed mission raises from any of his moves, for `player.attempt` to catch.
player.FAILED = setmetatable({}, { __tostring = function() return "the mission failed" end })

--- Jumps from the plane as soon as he may, and waits for the ground camera.
function player.drop()
  player.hero, player.controller, player.climber = find "Hero", component "TPC_Obj", component "vFreeClimb_KRV"
  player.rig, player.stick = find "HeroCamera", find "GroundControls/Stick"
  junctions, interruptions = {}, {}
  for index, junction in ipairs(module("openworld.town").junctions) do
    junctions[index] = vec(table.unpack(junction.position))
  end
  for index, path in ipairs(INTERRUPTIONS) do interruptions[index] = find(path) end
  player.fail_panel, player.empty_panel = find "FailPanel", find "EmptyPanel"
  waters = {}
  for index, water in ipairs(tagged "Water") do
    local size = component("physics.BoxCollider", water).size
    waters[index] = { middle = water.position, half_x = size.x / 2 + SHORE, half_z = size.z / 2 + SHORE }
  end

  step(2)
  if can_tap "Briefing/Window/Buttons/Go" then tap "Briefing/Window/Buttons/Go" end
  menus.tap "JumpPrompt"
  local lens = component("render.Camera", find "HeroLens")
  wait_until(function() return player.controller._MC_Once and lens.enabled end, 30, "the landing")
end

--- Opens the open world after its story, without the menus, with its health offer quiet, and drops the hero.
--- Options: `crowd = false` stops new people, cars and gangs from coming, `gangs = false` only the gangs, and
--- `police = false` keeps the police away.
function player.open_town(options)
  options = options or {}
  set_setting("Game_Mission_Wise", 2)
  load_scene "OpenWorld"
  if options.crowd == false then component("CreateAI").enabled = false end
  if options.crowd == false or options.gangs == false then component("StreetGangs").enabled = false end
  if options.police == false then component("KRV_Ai_Police")._Already_Police = true end
  component("VN_Health")._H30s_Done = true
  player.drop()
end

--- Launches the game at a level: 1 and 2 are the story, and the phone-call missions follow.
function player.start(level, settings)
  settings = settings or {}
  settings.Game_Mission_Wise, settings.Game_Mission_Level = math.min(level - 1, 2), math.max(level - 3, 0)
  menus.start("open_world", { settings = settings })
  player.drop()
end

--- Whether the mission's banner says that it is won.
function player.has_won() return has_text " Congratuation " end

--- Whether MISSION FAILED or OUT OF HEALTH is up.
function player.has_failed() return player.fail_panel.active or player.empty_panel.active end

--- Lets a moment pass, and declines whatever offer has come up. Raises `player.FAILED` when the mission is lost.
function player.pass(frames)
  step(frames or 4)
  if player.has_failed() then
    release()
    error(player.FAILED, 0)
  end
  for _, close in ipairs(interruptions) do
    if close.active and can_tap(close) then
      release()
      tap(close)
      step(2)
    end
  end
  menus.close_advert()
end

--- Plays on until `test` holds, failing with "no WHAT" after `seconds`; `frames` pass between looks.
function player.pass_until(test, seconds, what, frames)
  local deadline = now() + seconds
  while not test() do
    assert(now() < deadline, "no " .. what)
    player.pass(frames)
  end
end

--- A picture taker: with a folder, `take(name)` saves FOLDER/PREFIX_NAME.png; without one it does nothing.
function player.pictures(folder, prefix)
  return function(name)
    if folder then screenshot(("%s/%s_%s.png"):format(folder, prefix, name)) end
  end
end

function player.distance_to(point) return (point - player.hero.position):flat():length() end

function player.sees(point, from)
  from = from or player.hero.position
  local way = (point - from):flat()
  return not raycast(from + UP, way, way:length(), { layers = { "Building" } })
end

--- Whether a point lies in deep water or on its shore.
function player.in_water(point)
  for _, water in ipairs(waters) do
    local off = point - water.middle
    if math.abs(off.x) < water.half_x and math.abs(off.z) < water.half_z then return true end
  end
  return false
end

-- Whether he can run straight from one point to another: nothing built and no water in between.
local function clear_way(point, from)
  from = from or player.hero.position
  if not player.sees(point, from) then return false end
  local way = (point - from):flat()
  for metres = 1, way:length() do
    if player.in_water(from + way:normalized() * metres) then return false end
  end
  return true
end

--- Whether a player sees a thing: its dot is on the minimap, or it is on screen with nothing built in between.
function player.can_see(thing)
  if player.distance_to(thing.position) < MAP_RANGE then return true end
  local lens = find "HeroLens"
  local way = thing.position - lens.position
  return way:normalized():dot(lens.forward) > 0.5 and player.sees(thing.position, lens.position)
end

--- Pushes the stick toward a heading of the world.
function player.steer(heading)
  local turn = math.rad(heading - player.rig.forward:heading())
  if can_tap(player.stick) then stick(player.stick, math.sin(turn), math.cos(turn)) end
end

function player.halt() stick(player.stick, 0, 0) end

-- The point itself when no building or water is in the way, else the best junction in sight.
local function next_stop(point, wade)
  if clear_way(point) or wade and player.sees(point) then return point end
  local best, best_length = point, math.huge
  for _, junction in ipairs(junctions) do
    local away, rest = player.distance_to(junction), point - junction
    if away > 3 and away < 62 and clear_way(junction) then
      local length = away + (clear_way(point, junction) and rest:length() or math.abs(rest.x) + math.abs(rest.z) + 30)
      if length < best_length then best, best_length = junction, length end
    end
  end
  return best
end

-- Lets go of a wall that he has run up, or hops sideways round whatever holds him.
-- Held for a second time in a row, he climbs down backwards first: an awning over him stops a climb going up.
local function get_free(heading, again)
  player.halt()
  wait(0.6)
  if again and can_tap(player.stick) then
    stick(player.stick, 0, -1)
    wait(1.5)
  end
  if can_tap "JumpButton" then tap "JumpButton" end
  player.steer(heading + (math.random() < 0.5 and 100 or -100))
  wait(0.8)
end

--- Runs toward the point that `where()` gives until `done()` holds. False when that takes more than `seconds`.
--- He goes round deep water unless he is to `wade` in.
function player.run(where, done, seconds, wade)
  local deadline, checked_at, checked_place, held = now() + seconds, now(), player.hero.position, 0
  while not done() and not player.has_won() and now() < deadline do
    local heading = (next_stop(where(), wade) - player.hero.position):heading()
    player.steer(heading)
    player.pass()
    if now() - checked_at > 1.5 then
      held = player.distance_to(checked_place) < 1 and held + 1 or 0
      if held > 0 then get_free(heading, held > 1) end
      checked_at, checked_place = now(), player.hero.position
    end
  end
  player.halt()
  return now() < deadline
end

function player.run_to(point, within)
  local function arrived() return player.distance_to(point) < (within or 1.5) end
  assert(player.run(function() return point end, arrived, 90), "he does not get to " .. tostring(point))
end

--- Runs at something until it is within `range` and in sight, or gone.
function player.approach(thing, range, seconds)
  local function there()
    if not (thing.exists and thing.active) then return true end
    return player.distance_to(thing.position) < range and player.sees(thing.position)
  end
  return player.run(function() return thing.position end, there, seconds or 25)
end

--- The nearest of the things that a player can see, leaving out those in or by deep water.
function player.nearest(things)
  local best
  for _, thing in ipairs(things) do
    local nearer = not best or player.distance_to(thing.position) < player.distance_to(best.position)
    if nearer and player.can_see(thing) and not player.in_water(thing.position) then best = thing end
  end
  return best
end

--- Drags the view round until it faces a point.
function player.look_at(point)
  local turn = ((point - player.hero.position):heading() - player.rig.forward:heading() + 180) % 360 - 180
  if math.abs(turn) > 25 then
    drag({ 640, 420 }, math.max(-560, math.min(560, turn * 4.5)), 0, 0.15)
    wait(0.3)
  end
end

--- Holds the laser on the nearest target for up to `seconds`, or until `victim` is gone.
function player.burn(victim, seconds)
  player.look_at(victim.position)
  if not can_tap "Laser" then return player.pass() end
  press "Laser"
  local deadline = now() + seconds
  while victim.exists and now() < deadline and player.controller._Lazer_val > 0.05 do player.pass() end
  release()
end

--- Uses a power and waits for its move to end.
function player.use(power, seconds)
  if can_tap(power) then tap(power) end
  for _ = 1, (seconds or 0.8) * 15 do player.pass() end
end

--- Whether he hangs on a wall, as his pose shows.
function player.on_wall() return player.climber.dragInfo.inDrag end

--- Lets go of the wall he hangs on: the jump button does so while the stick is left alone.
function player.let_go()
  player.halt()
  wait(0.3)
  if can_tap "JumpButton" then tap "JumpButton" end
  wait(1)
end

--- Goes for a person: with the laser while it lasts, otherwise with fire. No power works from a wall.
function player.attack(victim)
  if not player.approach(victim, LASER_RANGE) or not victim.exists then return end
  if player.on_wall() then player.let_go() end
  if player.controller._Lazer_val > 0.25 then
    player.burn(victim, 1.6)
  else
    player.use("Fire", 2)
  end
  if victim.exists then player.approach(victim, 4, 2) end
end

--- Reads both pages of a story mission's talk.
function player.chat()
  menus.wait_until(function() return can_tap "NEXT" end, 10, "the call")
  tap "NEXT"
  menus.tap "GO!"
end

--- Fights off the nearest person in sight who has come close, after first aid when he is low, or lets a moment pass.
function player.fend_off()
  local aid = component("VN_Health")._Current < LOW_HEALTH and player.nearest(tagged "Health")
  if aid and player.approach(aid, 0, 12) then return end
  local near = player.nearest(tagged "Human")
  if near and player.distance_to(near.position) < FEND_RANGE then player.attack(near) else player.pass() end
end

--- Waits for the phone and takes the call, doing `meanwhile` (by default nothing) until it rings.
function player.answer_phone(meanwhile)
  -- An offer that comes up over the call sends it away, and he waits for it to ring again.
  for _ = 1, CALL_TRIES do
    while not can_tap "Phone" do (meanwhile or player.pass)() end
    tap "Phone"
    for _ = 1, CALL_FRAMES // 4 do
      if can_tap "Accept" then return tap "Accept" end
      player.pass()
    end
  end
  error "the call cannot be answered"
end

--- Picks a fight with the nearest person, or waits for one to turn up.
function player.hunt()
  local victim = player.nearest(tagged "Human")
  if victim then player.attack(victim) else player.pass(30) end
end

--- Kills and collects until the phone-call mission is won.
function player.win_phone_mission()
  local health, deadline = component "VN_Health", now() + 600
  while not player.has_won() do
    assert(now() < deadline, "the mission takes too long")
    local prize = player.nearest(tagged "coin") or health._Current < LOW_HEALTH and player.nearest(tagged "Health")
    if not (prize and player.approach(prize, 0, 12)) then player.hunt() end
  end
end

--- Plays `mission` until it is won, retrying a lost one as a player does, up to `most` times. Gives the tries.
function player.attempt(mission, most)
  for tries = 1, most do
    local won, failure = pcall(mission)
    if won then return tries end
    if failure ~= player.FAILED then error(failure, 0) end
    player.retry()
  end
  error(("the mission is lost %d times"):format(most))
end

--- After a lost mission: starts it again from its panel, and drops into the reloaded town.
function player.retry()
  local hero = player.hero
  release()
  menus.tap(player.fail_panel.active and "Retry" or "Restart")
  menus.wait_until(function() return not hero.exists end, 10, "the town to reload")
  menus.wait_for_scene "OpenWorld"
  player.drop()
end

--- From the banner to the level panel, and on by its button.
function player.take_next_mission()
  local next_button, rating = find "LevelPanel/Window/Buttons/Next", find "RatePanel"
  release()
  local deadline = now() + 30
  while not can_tap(next_button) do
    assert(now() < deadline, "the level panel does not open")
    if rating.active and can_tap "Later" then tap "Later" end
    player.pass()
  end
  tap(next_button)
end

return player
