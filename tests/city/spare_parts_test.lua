-- Smaller parts of the city game, each on a fixture of its own.

local function near(value, wanted, slack) return math.abs(value - wanted) <= (slack or 0.01) end

--- Opens a scene of flat ground, a stick and `parts`.
local function stage(parts)
  restart()
  load_scene("Stage", ([[
    local kit, graph, locomotion = require "ui.kit", require "art.animation.graph", require "movement.locomotion"
    return scene {
      object { name = "Ground", position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 200, 1, 200 } } },
      kit.canvas { kit.stick { name = "Stick" }, kit.action { name = "Act", slot = 1, icon = "run", button = "Aim" } },
      %s
    }]]):format(parts))
  step(2)
end

local WALKER = [[object { name = "Walker", locomotion.body(), anim.Animator { graph = locomotion.graph() }, %s },]]

local function the_mech_walks_as_its_camera_sees_and_jumps_once()
  stage [[object { name = "Eye", rotation = { 30, 90, 0 } },
    object { name = "Mech", locomotion.body(), MechMovementController { m_Cam = ref "Eye", m_JumpPower = 5 },
      anim.Animator { graph = graph.new { name = "Mech", { "Grounded" },
        parameters = { Speed = 0, Turn = 0, Jump = 0, Crouch = false, OnGround = true } } } }]]
  local mech, walker = find "Mech", component "MechMovementController"
  stick("Stick", 0, 1)
  wait(2)
  assert(near(mech.position.x, 20, 1.5) and near(mech.position.z, 0, 0.2) and mech.forward.x > 0.99)
  walker.m_Jump = true
  wait(0.5)
  assert(near(mech.position.y, 1.25, 0.15) and not walker.m_Jump and not walker.m_IsGrounded)
end

local function a_drag_turns_the_upper_body_without_tilting_it()
  stage [[object { name = "Torso", MechCamera { MechUpperBody = ref "Torso" } }]]
  local camera = component "MechCamera"
  camera:OnDrag { 1800, -4000 }
  wait(2)
  assert(camera.orbitY == camera.maxOrbitY)
  assert(find("Torso").forward.x > 0.95 and near(find("Torso").forward.y, 0))
end

local function a_wall_lifts_only_the_basic_orbit_camera()
  stage(WALKER:format [[BasicBehaviournew { playerCamera = ref "Custom" }]] .. [[
    object { position = { 0, 2, -1.6 }, physics.BoxCollider { size = { 20, 4, 1 } } },
    object { name = "Basic", render.Camera {}, ThirdPersonOrbitCamBasicnew { player = ref "Walker" } },
    object { name = "Custom", render.Camera {},
      ThirdPersonOrbitCamCustom { player = ref "Walker", BasicBehaviournew = ref "Walker", isDragging = true } }]])
  wait(2)
  -- Rather than close in on the hero's back, the basic camera rises over the wall and looks down at him.
  local basic = find("Basic").position
  local from_pivot = math.sqrt((basic.y - 1.5) ^ 2 + basic.z ^ 2)
  assert(basic.y > 4 and from_pivot > 2.7, ("the camera stands %.2f m from the hero"):format(from_pivot))
  assert(near(find("Custom").position.z, -3))

  local custom = find("Custom"):component "ThirdPersonOrbitCamCustom"
  custom.isDragging = false
  custom:OnDrag { 50, 0 }
  step(10)
  assert(near(custom.angleH, 30), "a frame takes no more of a drag than the largest value")
  custom.isDragging, custom.isPlayerRotated = true, true
  stick("Stick", 0, 1)
  wait(1)
  assert(near(custom.angleH, 0), "it swings in behind the walking hero")
end

local function aiming_overrides_walking_while_it_is_held()
  stage(WALKER:format [[BasicBehaviour { playerCamera = ref "Eye" }, MoveBehaviour {}, AimBehaviourBasic {}]]
    .. [[object { name = "Eye", rotation = { 0, 90, 0 } }]])
  local walker = find "Walker"
  press "Act"
  stick("Stick", 0, -1)
  wait(1)
  assert(walker.position:length() < 0.2 and walker.forward.x > 0.99)
  release "Act"
  wait(2)
  assert(walker.position.x < -3)
end

local function the_homing_missile_takes_the_nearest_enemy_and_reloads()
  stage [[object { name = "Far", tag = "Enemy", position = { 0, 0, 60 } },
    object { name = "Near", tag = "Enemy", position = { 30, 0, 0 } },
    object { name = "Launcher", ui.Button {}, goodplyer { player = ref "Launcher", btn = ref "Launcher", speed = 20,
      initialPosition = ref "Launcher", missile = ref "Missile" } },
    object { name = "Missile" }]]
  local launcher = component "goodplyer"
  launcher:kill()
  wait(1)
  assert(launcher.closest.name == "Near" and launcher.miss.position.x > 15 and not launcher.btn.interactable)
  wait(0.2)
  assert(launcher.btn.interactable)
end

local function a_filmed_rage_art_spreads_the_wings_for_its_shot()
  stage [[object { name = "Hero", locomotion.body(),
      anim.Animator { graph = locomotion.graph { parameters = { SuperPower_1 = false }, { "SuperPower_1" } } },
      BasicBehaviournew { playerCamera = ref "Level" }, MoveBehaviournew {},
      Wing_Controller { Wings = ref "Wings", Spidy = ref "Model", Temp_0 = ref "Level", Temp_30 = ref "Tilted" },
      RagePowers { rageID = 1, Fly = true, Wing = true, MoveBehaviournew = ref "Hero", Fly_Cam = ref "Shot" },
      object { name = "Model" }, object { name = "Wings", anim.Animator { graph = locomotion.graph() } } },
    object { name = "Level" }, object { name = "Tilted", rotation = { 30, 0, 0 } },
    object { name = "Shot", shown = false }]]
  local wings, model, moves = find "Wings", find "Model", component "MoveBehaviournew"
  assert(not wings.shown)
  component("RagePowers"):RageDrive()
  assert(moves.isPowerJump and wings.shown and find("Shot").shown and near(model.forward.y, -0.5))
  wait(2.7)
  assert(not moves.isPowerJump and wings.shown)
  wait(0.4)
  assert(not wings.shown and not find("Shot").shown and near(model.forward.y, 0))
end

local function only_the_player_takes_cash()
  for tag, paid in pairs { Player = 100, Enemy = 0 } do
    stage(([[object { name = "Cash", physics.SphereCollider { isTrigger = true }, audio.Source {}, CashPick {},
        object {}, object {}, object { shown = false } },
      object { tag = "%s", position = { 1, 7, 1 }, physics.Body {}, physics.SphereCollider {} }]]):format(tag))
    set_setting("LevelScore", 0)
    wait(2)
    assert(setting "LevelScore" == paid and (find "Cash" == nil) == (paid > 0), tag)
  end
end

the_mech_walks_as_its_camera_sees_and_jumps_once()
a_drag_turns_the_upper_body_without_tilting_it()
a_wall_lifts_only_the_basic_orbit_camera()
aiming_overrides_walking_while_it_is_held()
the_homing_missile_takes_the_nearest_enemy_and_reloads()
a_filmed_rage_art_spreads_the_wings_for_its_shot()
only_the_player_takes_cash()
