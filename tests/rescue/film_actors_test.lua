-- The cameras and actors of the animal films, watched in their levels: each plays its part by itself.

local game_clock = require "lib.game_clock"
local menus = require "lib.menus"

local CLOSEST = 3 -- metres: the cameras that close in halt 5 m short of their subject, which may come a little nearer
local TOLERANCE = 0.05

--- Starts an animal level, and gives its film and a clock that counts game seconds from the film's first frame.
local function film_of(level)
  restart()
  menus.start("animal_rescue", { level = level })
  local film = wait_until(function()
    local letterbox = find "Letterbox"
    return letterbox and letterbox.active and letterbox.parent
  end, 5, "the film")
  local clock = 0
  --- Lets the film play until `seconds`, calling `each(seconds)` on every frame on the way.
  local function play_until(seconds, each)
    clock = game_clock.step_until(function(now)
      if each then each(now) end
      return now >= seconds
    end, clock)
  end
  return film, play_until
end

--- Asserts on every frame from now to `seconds` that the camera is on, faces its subject and keeps its distance.
local function frames(camera, subject, play_until, seconds)
  play_until(seconds, function(now)
    local to = subject.position - camera.position
    assert(camera.active, ("the camera is off at %.2f s"):format(now))
    assert(to:length() > CLOSEST, ("the camera is %.2f m from its subject at %.2f s"):format(to:length(), now))
    assert(camera.forward:dot(to:normalized()) > 0.99, ("the camera looks away at %.2f s"):format(now))
  end)
end

local function the_poachers_camera_rushes_down_the_line_of_fire_and_halts_short_of_the_zebra()
  local film, play_until = film_of(7)
  local camera, scope, zebra = film:find "SniperCamera", film:find "SniperCamera/Scope", film:find "Zebra/Head"
  play_until(44.5)
  assert(scope.active, "the scope is shown as the camera rushes")
  frames(camera, zebra, play_until, 49.3)
  assert((zebra.position - camera.position):length() < 5.2, "the camera comes right up to the zebra")
  play_until(49.6)
  assert(not scope.active, "the scope is gone before the shot")
end

local function the_sick_tigers_camera_follows_it_and_never_runs_into_it()
  local film, play_until = film_of(4)
  local camera, tiger = film:find "Cam", film:find "Tiger/Chest"
  play_until(0.1)
  local start = camera.position
  frames(camera, tiger, play_until, 4.2)
  play_until(4.4)
  frames(camera, film:find "Meat", play_until, 8)
  play_until(8.2)
  frames(camera, tiger, play_until, 12.2)
  assert((camera.position - start):length() > 10, "the camera has closed in")
end

local function the_elephant_halts_to_strike_and_then_runs_on()
  local film, play_until = film_of(5)
  local elephant = film:find "Wild"
  play_until(42.6)
  local struck_at = elephant.position
  assert(elephant:component("anim.ClipPlayer"):clipName() == "Attack", "it strikes")
  play_until(44.2)
  assert((elephant.position - struck_at):length() < TOLERANCE, "it stands while it strikes")
  play_until(45)
  assert((elephant.position - struck_at):length() > 1, "it runs on")
end

local function the_fighting_tiger_closes_in_between_its_blows()
  local film, play_until = film_of(8)
  local tiger = film:find "TigerT"
  play_until(26.5)
  local from = tiger.position
  play_until(28.2)
  assert(tiger:component("anim.ClipPlayer"):clipName() == "Walk" and (tiger.position - from):length() > 0.2,
    "it steps in after its first blow")
  play_until(29.8)
  assert(tiger:component("anim.ClipPlayer"):clipName() == "Attack Paw", "its last blow is a swipe")
end

local function the_cat_runs_onto_the_track_by_its_own_way_and_drops_in_front_of_the_braking_car()
  local film, play_until = film_of(10)
  local runner, car = film:find "Runner", film:find "Car"
  play_until(29.9)
  assert(car:component("anim.Animator"):getInt "Count" == 2 and car:find("BrakeLights").active, "the car brakes")
  assert(runner:component("nav::Agent").enabled, "the cat finds its own way")
  play_until(31)
  assert(math.abs(runner.local_position.x + 0.8) < 0.3, "it got to the car's lane")
  assert(not runner:component("nav::Agent").enabled, "it stopped where it was hit")
  assert(math.abs(runner.up.y) < 0.1, "it lies on its side")
end

local function the_bear_drops_at_the_roads_trigger()
  local film, play_until = film_of(2)
  local bear, director = film:find "Bear", component("BearAccidentScene", film)
  play_until(12.25)
  assert(bear:component("anim.ClipPlayer"):clipName() == "Death" and director.lastStep == "nxt8",
    "the road fells the bear before the film does")
end

local function the_tiger_leaves_its_kill_when_the_rangers_drive_up()
  local film, play_until = film_of(3)
  local button, tiger = film:find "CallCanvas/CallButton", film:find "Runaway"
  play_until(43.1)
  menus.wait_until(function() return can_tap(button) end)
  tap(button)
  menus.wait_until(function() return tiger.active end, 20, "the tiger at its kill")
  local kill = tiger.position
  menus.wait_until(function() return tiger:component("nav::Agent").enabled end, 10, "the jeep")
  assert((film:find("Vehicle").position - kill):length() < 9, "it runs when the jeep is near")
  menus.wait_until(function() return not tiger.active end, 20, "the tiger out of sight")
  assert((tiger.position - kill):length() > 25, "it is gone among the trees")
end

the_poachers_camera_rushes_down_the_line_of_fire_and_halts_short_of_the_zebra()
the_sick_tigers_camera_follows_it_and_never_runs_into_it()
the_elephant_halts_to_strike_and_then_runs_on()
the_fighting_tiger_closes_in_between_its_blows()
the_cat_runs_onto_the_track_by_its_own_way_and_drops_in_front_of_the_braking_car()
the_bear_drops_at_the_roads_trigger()
the_tiger_leaves_its_kill_when_the_rangers_drive_up()
