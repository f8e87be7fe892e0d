-- Every level's film is watched to its end and its call answered, without the skip button, and hands over to play.

local game_clock = require "lib.game_clock"
local menus = require "lib.menus"

-- By row, in seconds of game time: when the phone rings, and when the reply comes after it is answered.
local TIMES = {
  [0] = { 70, 12 }, { 43, 12 }, { 46.5, 7 }, { 9, 12 }, { 33.3, 12 },
  { 48, 7 }, { 36.2, 12 }, { 31.7, 7 }, { 46, 12 }, { 38.8, 12 },
  { 66.1, 7 }, { 27.5, 9 }, { 55.7, 7 }, { 38.5, 9 }, { 50.85, 10 },
  { 40.25, 9 }, { 39, 9 }, { 46, 12 }, { 43.1, 9 }, { 28.8, 12 },
}
local TOLERANCE = 0.2
local STUDIO_EDGE = 2000 -- The sets lie beyond this x.
local SHOT_DEPTH = 10
local HAND_OVER_SECONDS = 2 -- from the start of play until the last of the film is put away
local COLLAPSE_SECONDS = 4.2 -- from the sick tiger's last shot to the instruction

--- Starts a level, and gives its manager and its film as soon as that shows.
local function start(game, options)
  restart()
  menus.start(game, options)
  local manager = component "GameManager"
  return manager, wait_until(function()
    local letterbox = find "Letterbox"
    return letterbox and letterbox.active and letterbox.parent
  end, 5, "the film")
end

--- Some cameras leave their place and are gone before the film ends.
local function any_shot_running(cameras)
  for _, camera in ipairs(cameras) do
    if camera.exists and camera.running and camera.depth == SHOT_DEPTH then return true end
  end
end

--- Watches until `object` shows, which must be after `expected` seconds of game time.
local function watch_until(object, expected, film, what)
  local cameras, seconds = components("render::Camera", film, true), 0
  while not object.active and seconds < expected + TOLERANCE do
    local before = now()
    step(1)
    seconds = seconds + (now() - before) * time_scale()
    assert(any_shot_running(cameras), ("%s: no camera at %.2f s"):format(what, seconds))
  end
  assert(object.active and seconds > expected - TOLERANCE, ("%s: %.2f s, not %g"):format(what, seconds, expected))
end

local function assert_film_is_over(manager, film)
  menus.wait_until(function() return manager.InstructionPannel.active end, 60, "the instruction")
  assert(not film.active and not manager.CallSound.active and time_scale() == 1)
end

--- The instruction's start hands the level over to play: only the chosen rescuer steps in, with his camera and his
--- controls, and soon nothing of the film is left.
local function assert_handed_over(manager, name)
  menus.tap "Instruction/Window/Buttons/Start"
  wait(0.2)
  for _, part in ipairs { manager.Player, manager.PlayerCamera, manager.PlayerCanvas, manager.TouchPad } do
    assert(part.active, ("%s: %s is not in play"):format(name, part.name))
  end
  local other = manager.Player == manager.Robot and manager.Spider or manager.Robot
  assert(not other.active, name .. ": the other rescuer stepped in too")
  wait(HAND_OVER_SECONDS)
  for _, renderer in ipairs(components "render::MeshRenderer") do
    assert(renderer.object.position.x < STUDIO_EDGE, "left over: " .. renderer.object.path)
  end
end

local function the_film_and_its_call_lead_into(game, level)
  local hero = level % 8 + 1
  local manager, film = start(game, { level = level, hero = hero })
  local name, times = ("%s %d"):format(game, level), TIMES[manager.LevelCount]
  local button = film:find "CallCanvas/CallButton"
  watch_until(button, times[1], film, name .. ", the ringing")
  local rescuer = film:find("Hero/Looks").children[hero]
  assert(manager.CallSound.active and rescuer.active, name .. ": the chosen hero is rung")

  menus.wait_until(function() return can_tap(button) end)
  tap(button)
  assert(not button.active and not manager.CallSound.active, name .. ": answering ends the ringing")
  watch_until(film:find "CallCanvas/Second", times[2], film, name .. ", the reply")
  assert_film_is_over(manager, film)
  assert_handed_over(manager, name)
end

--- This film doubles the game speed at 14 s, which is after the earliest skip.
local function an_early_skip_drops_the_dog_attacks_later_steps()
  local manager, film = start("city_rescue", { level = 2 })
  local director = component("DogAttackScene", film)
  menus.tap "Skip"
  assert_film_is_over(manager, film)
  assert(director.lastStep == "T4", "the skip came before the speed changed")
  wait(20)
  assert(director.lastStep == "T4" and time_scale() == 1)
end

--- The sick tiger's film ends, after the skip, in a shot of the tiger that staggers on and collapses; only then does
--- the instruction open, and the start of play puts the shot away.
local function the_sick_tiger_collapses_before_the_instruction()
  local manager, film = start("animal_rescue", { level = 4 })
  local record = manager._ambulanceLevels[manager.LevelCount + 1]
  local shot, instruction = record.Aftermath, manager.InstructionPannel
  menus.tap "Skip"
  menus.wait_until(function() return shot.active end, 30, "the last shot")
  assert(not film.active, "the film closes at the skip")
  local tiger = shot:find "WeakTiger"
  local from, agent = tiger.position, tiger:component "nav::Agent"
  local seconds = game_clock.step_until(function(passed)
    return assert(passed < COLLAPSE_SECONDS + 1, "no instruction") and instruction.active
  end)
  assert(math.abs(seconds - COLLAPSE_SECONDS) < TOLERANCE, ("the instruction after %.2f s"):format(seconds))
  assert(not agent.enabled and (tiger.position - from):length() > 1, "the tiger walks a little and drops")
  assert_handed_over(manager, "the sick tiger")
  assert(not shot.active, "the hand-over puts the last shot away")
end

for level = 1, 10 do
  the_film_and_its_call_lead_into("city_rescue", level)
  the_film_and_its_call_lead_into("animal_rescue", level)
end
an_early_skip_drops_the_dog_attacks_later_steps()
the_sick_tiger_collapses_before_the_instruction()
