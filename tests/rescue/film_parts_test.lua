-- The films, actors, cameras and viewers that no level uses, each on a bare stage.

local function on_stage(source)
  restart()
  set_setting("RS_Player", "Spider")
  load_scene("Stage", ('local stage = require "rescue.film_stage" return scene { %s }'):format(source))
end

local function assert_takes(seconds, test, what)
  local start = now()
  wait_until(test, seconds + 1, what)
  assert(math.abs(now() - start - seconds) < 0.15, ("%s: %.2f s, not %g"):format(what, now() - start, seconds))
end

local function shown(name)
  local object = find(name)
  return function() return object.shown end
end

local function spare_films_run_to_their_last_step()
  local films = { -- The component, its fields, what it shows last and after how many real seconds.
    { "GazelleForget", "Gaz0 Gaz1 Gaz2 G2cam Dost Robot Spider CallButton", "CallButton", 27.25 },
    { "CS_Police", "Last Next Characters*3 C_cam H_cam C_Mid Hcop C_R C_S Name", "Next", 28 },
    { "CS_Man", "Last Next C2_Pos_Rot Characters*3 Cameras*4 PoliceMan CallButton First Second", "CallButton", 20 },
  }
  for _, film in ipairs(films) do
    on_stage(("stage.film(%s, %q)"):format(film[1], film[2]))
    assert_takes(film[4], shown(film[3]), film[1])
  end

  on_stage [[stage.film(M_Truck, "Next_Scene Robot Spider C_1t C_Temp C_mid C_Sec C_tyre C_Hc Mt_Cam*4 M_Trk MT_man " ..
    "Alam MtR_1 MtR_2 Tyre Car_1 Car_2 Hc_1 Hc_2", { ani_Mt_man = ref "MT_man", muzzle = ref "Muzzle" }),
    require("art.effects").muzzle {}]]
  assert_takes(56.1, shown "Next_Scene", "M_Truck")
  assert(find("Spider").shown and not find("Robot").shown and not find("Film").shown)
end

local function a_hidden_film_drops_its_steps()
  on_stage 'stage.film(CS_Police, "Last Next Characters*3 C_cam H_cam C_Mid Hcop C_R C_S Name")'
  wait(5)
  find("Film").shown = false
  wait(30)
  assert(not find("Hcop").shown and not find("Next").shown)
end

local function the_ending_steps_answer_to_their_names()
  on_stage 'stage.film(GazelleForget, "Gaz0 Gaz1 Gaz2 G2cam Dost Robot Spider CallButton")'
  local film, caller = component "GazelleForget", find("Dost"):component "anim.Animator"
  film:waitKK()
  assert(caller:getInt "Checking" == 1)
  film:SetCharacterAnim()
  assert(caller:getInt "Checking" == 2)
  film:OnDoctor()
  assert(find("Spider").shown and not find("CallButton").shown)
  film:OnCallBt()
  assert(find("CallButton").shown and not find("Robot").shown)
end

local function cameras_drive_as_far_as_their_timetables_say()
  local cameras = { -- The component, the distance of its subject, seconds, and the metres north that it then is.
    { "AnimalShootCamera", 500, 16, 4 * 5.7 + 19.565 * 5.1 },
    { "AnimalShootCamera", 40, 16, 40 - 5 }, -- These two halt short of a near subject.
    { "CameraEffect", 20, 22, 20 - 5 },
    { "CameraEffect", 500, 22, 3.5 * (4.3 + 4.2) },
    { "CrocoCam", 500, 20, 2 * (4.2 - 3.2) },
    { "TowerCam", 15, 2, 10 },
  }
  for _, case in ipairs(cameras) do
    on_stage(("stage.camera(%s, %d)"):format(case[1], case[2]))
    wait(case[3])
    local z = find("Camera").position.z
    assert(math.abs(z - case[4]) < 0.5, ("%s is at %.2f"):format(case[1], z))
  end

  on_stage "stage.camera(DogCam, 500)"
  local camera = find "Camera"
  wait(3)
  assert(math.abs(camera.position.x + 1) < 0.05 and not camera.parent)
  assert_takes(4.8, function() return not camera.exists end, "DogCam")
end

local function actors_stop_on_their_paths()
  local actors = { -- The component, its operation, and for how many of the next 6 seconds it then walks.
    { "BearAccident", "Hit", 0 }, { "StopCar", "StopIt", 0 }, { "SheepThings", "Drinking", 0 },
    { "ElephantAttack", "Attack", 6 - 1.9 }, { "DogThings", "Attack", 6 - 1.7 },
  }
  for _, case in ipairs(actors) do
    on_stage(("stage.walker(%s {})"):format(case[1]))
    wait(1)
    local actor = component(case[1])
    local from = actor.object.position.z
    actor[case[2]](actor)
    wait(6)
    assert(math.abs(actor.object.position.z - from - case[3]) < 0.1, case[1])
  end
end

local function the_pacing_tiger_heeds_only_the_events_of_its_round()
  on_stage "stage.walker(TigerFight {})"
  wait(12)
  local tiger = component "TigerFight"
  local function stops_for(operation)
    local from = tiger.object.position.z
    tiger[operation](tiger, "Attack")
    wait(2)
    return tiger.object.position.z - from < 1
  end
  assert(stops_for "PlayAnimFirst" and not stops_for "PlayAnimSecond")
  tiger:TrueDont()
  assert(stops_for "PlayAnimSecond" and not stops_for "PlayAnimFirst")
end

local function roaming_animals_reach_their_goal_unless_stopped()
  local escape = 'stage.roamer(TigerEscape { destinationPoints = { ref "Goal" } }, false)'
  local cases = { -- The stage, and how far north the animal gets.
    { 'stage.roamer(SheepSaved { destinations = { ref "Goal" } }, true)', 9, 10.1 },
    { 'stage.roamer(GoToDestination2 { destinationPoints = { ref "Goal" } }, true)', 4, 7.6 },
    { escape .. ', stage.intruder("Vehicle")', 9, 10.1 },
    { escape .. ', stage.intruder("Stranger")', -0.1, 0.1 },
  }
  for _, case in ipairs(cases) do
    on_stage(case[1])
    wait(8)
    local z = find("Actor").position.z
    assert(z > case[2] and z < case[3], ("%s: %.2f"):format(case[1], z))
  end
end

local function the_road_trigger_fells_only_a_driven_animal()
  for tag, clip in pairs { DrivingCar = "Death", Player = "Idle" } do
    on_stage(('stage.roamer(HitAnimal {}, false), stage.intruder("Carrier", %q)'):format(tag))
    wait(0.2)
    assert(find("Carrier/cat"):component("anim.ClipPlayer"):clipName() == clip)
  end
end

local function hand_overs_lead_into_play()
  on_stage 'stage.film(Doctor_Robot, "Player_ Cam Ui Touc", { Cut_S_L = ref "Story" }), object { name = "Story" }'
  assert_takes(2, function() return not find("Story").shown end, "Doctor_Robot")
  assert(find("Player_").shown and find("Touc").shown)

  on_stage [[stage.film(Player_Attack, "Fade Fun Spider Enmy", { Pos_Rot = ref "Mark" }),
    object { name = "Mark", position = { 7, 0, 0 } }]]
  assert_takes(1, shown "Fun", "Player_Attack")
  assert(find("Spider").position.x == 7 and find("Enmy").shown and not find("Fade").shown)
end

local function the_viewer_pages_within_its_five_films()
  on_stage 'stage.film(ForCutScenes, "cutScenes*5")'
  local function press(operation)
    local viewer = component "ForCutScenes"
    viewer[operation](viewer)
    wait(0.2)
  end
  press "Previous"
  assert(find("cutScenes1").shown and time_scale() == 2)
  for _ = 1, 6 do press "Next" end
  assert(setting "CutScenes" == 4 and find("cutScenes5").shown and not find("cutScenes1").shown)
  -- A stored choice out of bounds shows the nearest film, and the buttons page on from there.
  for stored, shown in pairs { [-7] = 1, [99] = 5 } do
    set_setting("CutScenes", stored)
    on_stage 'stage.film(ForCutScenes, "cutScenes*5")'
    assert(find("cutScenes" .. shown).shown, "stored " .. stored)
  end
  press "Previous"
  assert(setting "CutScenes" == 3)
end

local function the_handler_plays_its_films_in_a_cycle()
  on_stage [[object { CutScenesHandler { cutScenes = {
    template { NextCutScene { seconds = 1 } }, template { NextCutScene { seconds = 2 } },
  } } }]]
  for _, seconds in ipairs { 1, 2, 1 } do
    local playing = component("CutScenesHandler").currentScene
    assert_takes(seconds, function() return not playing.exists end, "a film of the cycle")
    assert(#components "NextCutScene" == 1)
  end
end

spare_films_run_to_their_last_step()
a_hidden_film_drops_its_steps()
the_ending_steps_answer_to_their_names()
cameras_drive_as_far_as_their_timetables_say()
actors_stop_on_their_paths()
the_pacing_tiger_heeds_only_the_events_of_its_round()
roaming_animals_reach_their_goal_unless_stopped()
the_road_trigger_fells_only_a_driven_animal()
hand_overs_lead_into_play()
the_viewer_pages_within_its_five_films()
the_handler_plays_its_films_in_a_cycle()
