/*
 * Feeds the manager from the two axes and from a sprint that comes from a button or a key, then
 * matches the sprint display and the camera's field of view to it.
 */
#include "movement/behaviours/basic_behaviour.h"

#include "movement/cameras/orbit_camera.h"
#include "platform/input/input.h"

COMPONENT(BasicBehaviour, BehaviourManager) {
    FIELDS(turnSmoothing, sprintFOV, Fast);
    OPERATIONS(SprintTrue, SprintFalse);
}

void BasicBehaviour::onDisable() {
    sprintHeld_ = false;
    showSprint(false);
}

void BasicBehaviour::readInput() {
    h = input::axis("Horizontal");
    v = input::axis("Vertical");
    sprint = sprintHeld_ || input::keyHeld(input::Key::O);
    showSprint(IsSprinting());
}

void BasicBehaviour::showSprint(bool sprinting) {
    setShown(Fast, sprinting);
    // The camera is touched only when the sprint starts or ends, not in every frame.
    if (sprinting == sprintShown_) return;
    sprintShown_ = sprinting;
    const Ref<OrbitCamera> camera = OrbitCamera::on(playerCamera);
    if (!camera) return;
    if (sprinting) {
        camera->SetFOV(sprintFOV);
    } else {
        camera->ResetFOV();
    }
}
