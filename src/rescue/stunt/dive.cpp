/*
 * Plays the opening dive and hands over to the level. `playIntro` switches the movements in
 * `onFrame` off one after the other, then shows the landing object and hides its own. When the
 * falling hero touches the target, `Landing` calls the stunt manager's `StartGame`, which the
 * manager leaves out on dive levels.
 */
#include "rescue/stunt/dive.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "rescue/level/choices.h"
#include "rescue/stunt/stunt_manager.h"

namespace {

constexpr float kCarrierSpeed = 13;
constexpr float kCameraSpeed = 2.7f;
constexpr float kFlightSeconds = 4;
constexpr float kHoverSeconds = 2;
constexpr float kJumpSeconds = 2;

}  // namespace

COMPONENT(DivingCam, Component) { FIELDS(Robot, Spider, man, landing, ambulance, cam, forward, left); }

void DivingCam::onStart() {
    man = rescue::chosenHero(Robot, Spider);
    forward = true;
    left = true;
    startRoutine(playIntro());
}

void DivingCam::onFrame() {
    if (forward) ambulance->translate(math::kForward * kCarrierSpeed * timing::delta());
    if (!left) return;
    cam->translate(-math::kRight * kCameraSpeed * timing::delta());
    cam->lookAt(man->position());
}

Routine DivingCam::playIntro() {
    // The carrier flies 4 seconds, about 52 units, and the camera slides for 6, about 16. The
    // landing appears after 8.
    co_await until::seconds(kFlightSeconds);
    forward = false;
    co_await until::seconds(kHoverSeconds);
    left = false;
    show(man);
    co_await until::seconds(kJumpSeconds);
    show(landing);
    hide(object());
}

COMPONENT(Landing, Component) { FIELDS(heroAnim); }

void Landing::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Destiny")) return;
    // Clearing the tag keeps a second contact from starting the level again.
    other.object().setTag("Untagged");
    heroAnim->setBool("Land", true);
    destroy(heroAnim->sibling<physics::Body>());
    StuntGameManager::instance->StartGame();
}

COMPONENT(Landing_cRS, Component) { FIELDS(Robot, Spider); }

void Landing_cRS::onCreate() { show(rescue::chosenHero(Robot, Spider)); }
