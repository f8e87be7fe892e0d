-- A rescuer runs, sprints, jumps and flies by the controls, and a wall stops it and pulls its camera in.
load_scene("Yard", [[
  local kit, people, locomotion = require "ui.kit", require "art.people", require "movement.locomotion"
  local rescuer = ref "Rescuer"
  return scene {
    object { name = "Ground", position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 400, 1, 400 } } },
    object { name = "Wall", position = { 0, 2, -2 }, physics.BoxCollider { size = { 20, 4, 1 } } },
    people.figure("robot_1", { name = "Rescuer", locomotion.body(), anim.Animator { graph = locomotion.graph() },
      BasicBehaviour { playerCamera = ref "Camera" }, MoveBehaviour { jumpIntertialForce = 1 }, FlyBehaviour {} }),
    object { name = "Camera", tag = "MainCamera", render.Camera {}, ThirdPersonOrbitCamBasic { player = rescuer } },
    kit.canvas { kit.stick { name = "Stick" },
      kit.action { name = "Jump", slot = 1, icon = "run", button = "Jump" },
      kit.action { name = "Fly", slot = 2, icon = "run", on_click = call(rescuer, "FlyToggle") },
      kit.action { name = "Sprint", slot = 3, icon = "run", on_press = call(rescuer, "SprintTrue"),
        on_release = call(rescuer, "SprintFalse") } },
  }]])
local rescuer, camera = find("Rescuer"), find("Camera")

local function metres_in_a_second()
  wait(1)
  local start = rescuer.position
  wait(1)
  return (rescuer.position - start):length()
end

wait(1)
assert(camera.position.z > -1.4, "the camera stays in front of the wall")
stick("Stick", 0, -1)
wait(2)
assert(rescuer.position.z > -1.3, "the wall stops the rescuer")

stick("Stick", 0, 1)
assert(math.abs(metres_in_a_second() - 4.5) < 0.4, "runs")
press("Sprint")
assert(math.abs(metres_in_a_second() - 7.5) < 0.6, "sprints")
release("Sprint")

press("Jump")
wait(0.5)
release("Jump")
assert(rescuer.position.y > 1.2, "jumps")
wait(1.5)
assert(component("BasicBehaviour").behaviourLocked == 0, "the landing frees the lock")

stick("Stick", 0, 0)
tap("Fly")
wait(3)
assert(rescuer.position.y > 2, "hovers")
tap("Fly")
wait(2)
assert(rescuer.position.y < 0.1, "lands")
