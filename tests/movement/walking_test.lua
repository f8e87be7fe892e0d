-- The walking hero and his camera, by the stick, the buttons and the look drag.
load_scene("Street", [[
  local kit, people, traversal = require "ui.kit", require "art.people", require "traversal.open_world"
  return scene {
    object { position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 400, 1, 400 } } },
    object { name = "Roof", shown = false, physics.BoxCollider { size = { 3, 0.2, 3 } } },
    people.figure("spider_1", { name = "Hero", tag = "Player", layer = "Player",
      traversal.hero { graph = traversal.graph() } }),
    traversal.camera {},
    kit.canvas { kit.look_pad {}, kit.stick {}, traversal.crosshair(), traversal.jump_button { slot = 1 } },
  }
]])
local hero, lens, roof = find "Hero", find "HeroLens", find "Roof"
local character, rig = component "ThirdPersonCharacternew", component "FreeLookCamnew"
local capsule = component("physics.CapsuleCollider", hero)
wait(0.5)

-- He runs the way the camera looks, and the camera returns behind him until the player looks about.
drag({ 640, 400 }, 400, 0, 0.2)
wait(2)
assert(lens.forward.x > 0.95, "the drag did not turn the view")
stick("Stick", 0, 1)
wait(2)
assert(hero.position.x > 9 and hero.forward.x > 0.9, "he did not run along the view")
assert((lens.position - hero.position):length() < 7, "the camera fell behind")
assert(rig.m_HorizontalAutoReturn, "running did not draw the camera in")
drag({ 640, 400 }, 10, 0, 0.1)
wait(1)
assert(not rig.m_HorizontalAutoReturn, "looking did not free the camera")
wait(2.5)
assert(rig.m_HorizontalAutoReturn, "the camera did not return after the delay")
stick("Stick", 0, 0)
wait(1)
assert(not rig.m_HorizontalAutoReturn, "stopping did not free the camera")

-- A second press in the air adds nothing to a jump.
tap "JumpButton"
wait(0.2)
tap "JumpButton"
local highest = 0
wait_until(function()
  highest = math.max(highest, hero.position.y)
  return character.m_Grounded
end, 2, "the landing")
assert(highest > 1.7 and highest < 2.4, "the jump rose " .. highest)

-- Crouching halves him, forbids jumps, and lasts while there is no room to stand.
wait(0.5)
key("C", true)
wait(0.5)
tap "JumpButton"
wait(0.2)
assert(math.abs(capsule.height - 0.9) < 1e-4 and character.m_Grounded, "he did not stay crouched")
roof.position, roof.shown = hero.position + vec(0, 1.3, 0), true
key("C", false)
wait(0.5)
assert(character.m_Crouching and capsule.height < 1, "he stood up into the roof")
roof.shown = false
wait(0.2)
assert(not character.m_Crouching and capsule.height > 1.7, "he did not stand up again")
