/*
 * Plays a shooting in which the timeline only opens and closes a firing window, while the physics
 * step does the firing. A shot needs both `shoot`, the window, and `delay`, the readiness. Firing
 * clears `delay`, and a timer sets it again through `StopIt` and `StartShooting` as long as the
 * window is open.
 */
#include "rescue/films/city/shooting.h"

#include "platform/animation/animator.h"
#include "platform/kits/movers/path_mover.h"
#include "platform/physics/body.h"

using namespace films;

COMPONENT(Shooting, Film) {
    FIELDS(shooter, anim, shootPosition, bulletPoint, bullet, muzzle, car, policeCar, policeMan, doctorMan, callButton,
           effectCam, shoot, delay);
    OPERATIONS(StartShooting);
}

namespace {

constexpr float kBulletForce = 6000;
// The window lasts 4 seconds, so there are two shots, at about 0 and 2.5 seconds; a third would
// fall at 5.
constexpr float kSecondsBetweenShots = 2.5f;

}  // namespace

void Shooting::onStart() {
    chooseRescuer(doctorMan);
    play({
        {5.3f, "StartThings",
         [this] {
             anim->setBool("Shoot", true);
             shooter->setPoseOf(*shootPosition);
         }},
        {2.4f, "TrueShoot", [this] { shoot = delay = true; }},
        {4, "FalseShoot", [this] { shoot = delay = false; }},
        {2, "FalseShooter", [this] { hide(shooter); }},
        {1, "OnPoliceCar",
         [this] {
             car->get<kits::PathMover>()->setEnabled(true);
             show(policeCar);
         }},
        {11.5f, "OnPoliceMan", [this] { cut(effectCam, policeMan); }},
        {7, "OnDoctorMan", [this] { show(doctorMan); }},
        {3, "OnCallBt", [this] { show(callButton); }},
    });
}

void Shooting::onPhysicsStep() {
    if (!shoot || !delay) return;
    const Ref<Object> fired = spawn(bullet, bulletPoint->position(), bulletPoint->rotation(), object());
    fired->get<physics::Body>()->addForce(fired->forward() * kBulletForce);
    playParticles(muzzle);
    // Cleared at once, or the next physics step would fire again.
    delay = false;
    callAfter(kSecondsBetweenShots, &Shooting::StopIt);
}

void Shooting::StartShooting() {
    // A timer that runs out after the window has closed finds `shoot` false and readies nothing.
    if (shoot) delay = true;
}

void Shooting::onDisable() {
    if (callButton) hide(callButton->parent());
    Timeline::onDisable();
}
