#include "platform/physics2d/body.h"

COMPONENT(physics2d::Body, Component) { FIELDS(kinematic, frozen, mass, inertia, gravityScale, velocity, spin); }

namespace physics2d {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFastestSpin = 540;

}  // namespace

void Body::addImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

void Body::addTorqueImpulse(float impulse) {
    if (!kinematic) spin = math::clamp(spin + impulse / inertia * math::kRadToDeg, -kFastestSpin, kFastestSpin);
}

// With nothing to collide with, it can move frame by frame and needs no interpolation.
void Body::onFrame() {
    if (kinematic || frozen) return;
    const float seconds = timing::delta();
    velocity.y -= kGravity * gravityScale * seconds;
    object().moveBy(Vec3(velocity * seconds, 0));
    object().rotate({0, 0, spin * seconds});
}

}  // namespace physics2d
