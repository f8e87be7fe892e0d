/*
 * Switches the character between ground and flight, and moves it through the air by forces along
 * the camera's view. A toggle changes gravity and drag together with the registration at the
 * manager, which then hands the physics steps to the flight. The named button and the public fly
 * function both go through the same toggle.
 */
#include "movement/behaviours/flight_behaviour.h"

#include "movement/cameras/orbit_camera.h"
#include "movement/rescuer_source.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"

namespace {
constexpr float kGroundViewAngle = -10;
constexpr float kLevellingPeriod = 1;
constexpr float kPoseDamping = 0.2f;
}  // namespace

COMPONENT(FlightBehaviour, GenericBehaviour) { FIELDS(flyButton, sprintFactor, flightDrag, fly); }

void FlightBehaviour::onCreate() {
    GenericBehaviour::onCreate();
    col = capsule();
    behaviourManager->SubscribeBehaviour(this);
}

void FlightBehaviour::onFrame() {
    if (input::buttonPressed(flyButton)) toggle();
    // Flight ends as soon as another behaviour is current, and does not begin if the manager
    // refused the registration.
    fly = fly && behaviourManager->IsCurrentBehaviour(behaviourCode);
    if (animator()->hasParameter("Fly")) animator()->setBool("Fly", fly);
}

bool FlightBehaviour::toggle() {
    const int ground = behaviourManager->GetDefaultBehaviour();
    // A lock held by the ground behaviour, as during a jump, does not count, so flight can start
    // in mid-jump; that lock is released below.
    if (behaviourManager->IsOverriding() || behaviourManager->GetTempLockStatus(ground)) return false;
    fly = !fly;
    behaviourManager->UnlockTempBehaviour(ground);
    body()->useGravity = !fly;
    body()->drag = fly ? flightDrag : 0;
    if (fly) {
        behaviourManager->RegisterBehaviour(behaviourCode);
    } else {
        standUpright();
        behaviourManager->UnregisterBehaviour(behaviourCode);
    }
    return true;
}

void FlightBehaviour::OnOverride() { standUpright(); }

void FlightBehaviour::standUpright() { col->setAxis(physics::Axis::Y); }

COMPONENT(FlyBehaviour, FlightBehaviour) {
    FIELDS(flySpeed, takeOffSpeed);
    OPERATIONS(FlyToggle, chk);
}

void FlyBehaviour::onStart() {
    const Ref<RescuerSource> source = RescuerSource::ofMode();
    if (const Ref<Object> pad = source ? source->touchPad() : nullptr) {
        show(pad->child(0));
        hide(pad->child(1));
    }
    levelCamera();
    callRepeating(kLevellingPeriod, kLevellingPeriod, &FlyBehaviour::chk);
}

void FlyBehaviour::chk() {
    if (!fly && running()) levelCamera();
}

void FlyBehaviour::levelCamera() {
    // Sets only the vertical angle, so the player's horizontal view is kept.
    if (const auto camera = OrbitCamera::on(behaviourManager->playerCamera)) camera->angleV = kGroundViewAngle;
}

void FlyBehaviour::FlyToggle() {
    // The fly button speaks to both heroes; only the one in play takes off.
    if (!running()) return;
    // The toggle also succeeds when flight ends, so the flag is checked to give the upward push
    // only at take-off.
    if (toggle() && fly) body()->velocity.y = takeOffSpeed;
}

void FlyBehaviour::LocalFixedUpdate() {
    const Vec3 forward = behaviourManager->playerCamera->forward();
    // The right vector has no height and is shorter than 1 when the view tilts, so it is
    // normalized to keep sideways flight at full strength.
    const Vec3 right = math::normalized(rightOf(forward));
    const Vec3 direction = math::clampLength(forward * behaviourManager->v + right * behaviourManager->h, 1);
    // Drag balances the force near flySpeed: 12 times a drag of 2 accelerates by 24, which drag
    // cancels at about 12 metres a second, or 24 with a sprint factor of 2.
    body()->addForce(direction * flySpeed * flightDrag * sprintBoost(), physics::ForceMode::Acceleration);
    animator()->dampFloat(speedFloat, math::length(direction), kPoseDamping, timing::delta());
    // Without input the last direction stays, so a hovering character keeps its heading.
    if (behaviourManager->IsMoving()) behaviourManager->SetLastDirection(direction);
    behaviourManager->Repositioning();
}
