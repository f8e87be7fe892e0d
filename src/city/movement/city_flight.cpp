/*
 * Moves a flying form in two independent ways: keepHeight writes the height straight into the
 * position, while the stick turns the form and pushes its body with a level force. Fly switches
 * flight and brings the jets, the missile object and the target icons into line with it.
 */
#include "city/movement/city_flight.h"

#include "city/enemies/spawner.h"
#include "city/weapons/weapon_input.h"
#include "platform/render/particles.h"

COMPONENT(FlyBehaviournew, FlightBehaviour) {
    FIELDS(InitialHeight, MaximumHeight, RobotUpForce, HorizantalSpeed, VerticalSpeed, TurnSmoothness, JetParticles,
           MissileWeaponObject);
    OPERATIONS(Fly);
}

void FlyBehaviournew::Fly() {
    if (!toggle()) return;
    setShown(MissileWeaponObject, fly);
    if (!fly && EnemiesSpawner::Instance) EnemiesSpawner::Instance->DisableTargetIcons();
    for (const Ref<render::Particles>& jet : JetParticles) {
        if (fly) {
            jet->play();
        } else {
            jet->stop();
        }
    }
}

void FlyBehaviournew::LocalFixedUpdate() {
    keepHeight();
    const float h = behaviourManager->h;
    const float v = behaviourManager->v;
    Vec3 direction;
    if (v > 0 || h != 0) {
        direction = face(HorizantalSpeed * h, VerticalSpeed * v);
    } else if (v == 0 && behaviourManager->IsSprinting()) {
        direction = face(0, VerticalSpeed);
    }
    body()->addForce(math::flat(direction) * sprintBoost(), physics::ForceMode::Acceleration);
}

void FlyBehaviournew::keepHeight() {
    Vec3 position = object().position();
    if (CustomInput::flags->RobotDown && !behaviourManager->IsGrounded()) {
        position.y -= timing::delta() * RobotUpForce;
    } else if (CustomInput::flags->RobotUp && position.y < MaximumHeight) {
        position.y += timing::delta() * RobotUpForce;
    }
    // Below the least height the form drifts back by a share of the gap: at 25, with a floor of 45
    // and a delta of 0.02, it gains 0.4. Holding the down button at 10 a second therefore settles
    // near 35, where both balance.
    if (position.y < InitialHeight) position.y = math::lerp(position.y, InitialHeight, timing::delta());
    object().setPosition(position);
}

Vec3 FlyBehaviournew::face(float horizontal, float vertical) {
    // Without a forward or backward part there is no direction, so a sideways value alone neither
    // turns nor pushes.
    if (vertical == 0) return math::kZero;
    const Vec3 forward = behaviourManager->playerCamera->forward();
    const Vec3 sideways = rightOf(forward) * horizontal;
    const Vec3 target = vertical > 0 ? forward * vertical + sideways : -sideways * timing::delta();
    if (behaviourManager->IsMoving() && target != math::kZero) {
        const Quat heading = math::euler(0, math::heading(target), 0);
        object().setRotation(math::lerp(object().rotation(), heading, timing::delta() * TurnSmoothness));
        behaviourManager->SetLastDirection(target);
    }
    return target;
}
