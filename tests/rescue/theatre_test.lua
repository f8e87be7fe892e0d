-- The film theatre: the rescue's level screen opens it, its arrows choose a programme, the truck attack's films hand
-- over to each other, to their call and behind a fade to the spider hero's standoff, and a reel moves on to the next
-- level's film.

local game_clock = require "lib.game_clock"
local menus = require "lib.menus"

local PROGRAMMES = { [0] = "TruckAttack", "LostFawn", "FireRetake", "CityReel", "AnimalReel" }
local REEL_SECONDS = 24
local TOLERANCE = 0.2
local SALOON_STOP = 16 -- the second point of its path, of three

local function open(programme)
  restart()
  set_setting("RS_Player", "Robot")
  set_setting("CutScenes", programme)
  load_scene("Films")
  step(2)
end

local function playing()
  local shown = {}
  for index = 0, #PROGRAMMES do
    if find(PROGRAMMES[index]).active then shown[#shown + 1] = index end
  end
  assert(#shown == 1, ("%d programmes play at once"):format(#shown))
  return shown[1]
end

--- Lets game time pass until `done()`, and gives how much passed.
local function watch_until(done, limit, what)
  return game_clock.step_until(function(seconds) return assert(seconds < limit, what .. " did not come") and done() end)
end

local function the_arrows_step_through_the_programmes_and_stop_at_the_ends()
  open(0)
  local scene_before = scene()
  tap "Previous"
  step(2)
  assert(playing() == 0 and setting("CutScenes") == 0 and scene() == scene_before, "nothing before the first")
  for programme = 1, #PROGRAMMES do
    tap "Next"
    wait_for_scene "Films"
    step(2)
    assert(playing() == programme and setting("CutScenes") == programme, "programme " .. programme)
  end
  scene_before = scene()
  tap "Next"
  step(2)
  assert(playing() == #PROGRAMMES and scene() == scene_before, "nothing after the last")
  tap "Previous"
  wait_for_scene "Films"
  step(2)
  assert(playing() == #PROGRAMMES - 1, "back one")
end

local function the_truck_attack_hands_over_to_its_call()
  open(0)
  local police, man = find "PoliceArrival", find "ManDown"
  local shown = watch_until(function() return police.active end, 70, "the police")
  assert(math.abs(shown - 56.1) < TOLERANCE and not find("TruckAttack/Attack").active, "the truck hands over")
  assert(math.abs(find("Saloon").local_position.z - SALOON_STOP) < TOLERANCE, "the saloon stops at the crossroads")
  shown = watch_until(function() return man.active end, 40, "the man down")
  assert(math.abs(shown - 28) < TOLERANCE and not police.active and time_scale() == 2, "the police hand over")
  local button = man:find "CallCanvas/CallButton"
  shown = watch_until(function() return button.active end, 50, "the call button")
  assert(math.abs(shown - 40) < TOLERANCE and time_scale() == 1, "the call button after 40 s")
  wait_until(function() return can_tap(button) end, 5, "a tappable button")
  tap(button)
  wait_until(function() return man:find("CallCanvas/Second").active end, 20, "the reply")
  local standoff = find "Standoff"
  wait_until(function() return standoff.active end, 20, "the standoff")
  assert(not man.active, "the call's film hides itself")
  local fade, hero, mark = standoff:find "Fade", find "SpiderHero", find "HeroMark"
  assert(fade.active and find("Enemy").active and not find("Fun").active, "the enemy stands behind the fade")
  shown = watch_until(function() return not fade.active end, 3, "the end of the fade")
  assert(math.abs(shown - 1) < TOLERANCE and find("Fun").active, "the standoff is seen after a second")
  assert((hero.position - mark.position):length() < 0.01 and hero.forward:dot(mark.forward) > 0.999,
    "the spider hero stands on his mark")
  wait_until(function() return find("Curtain").active end, 20, "the curtain")
  assert(not standoff.active, "the last film hides itself")
end

local function a_reel_moves_on_to_the_next_film()
  open(3)
  local function title() return find("FilmTitle"):component("ui::Text").text end
  local first = wait_until(function() return find "FilmTitle" end, 5, "the first film")
  local first_title = title()
  watch_until(function() return not first.exists end, REEL_SECONDS + 1, "the next film")
  step(2)
  assert(title() ~= first_title, "the next film plays in its place")
  assert(#components "NextCutScene" == 1, "one film at a time")
end

local function the_level_screen_opens_the_theatre_and_its_back_button_returns()
  restart()
  menus.set_progress("city_rescue", {})
  menus.launch()
  tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode "city_rescue"
  menus.choose_player("city_rescue", {})
  menus.tap "Films"
  menus.wait_for_scene "Films"
  step(2)
  assert(playing() == 0, "the first programme plays")
  menus.tap "Back"
  menus.wait_for_scene "Level"
end

the_level_screen_opens_the_theatre_and_its_back_button_returns()
the_arrows_step_through_the_programmes_and_stop_at_the_ends()
the_truck_attack_hands_over_to_its_call()
a_reel_moves_on_to_the_next_film()

