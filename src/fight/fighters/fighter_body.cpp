/*
 * Holds the movement and hit test shared by fighters. Velocities are queued and reach the body in
 * the next physics step, and the fall is split into routines that a caller awaits in turn: leaving
 * the ground, reaching the top, landing.
 */
#include "fight/fighters/fighter_body.h"

#include "fight/fighters/unit_animator.h"
#include "platform/physics/queries.h"

namespace {

constexpr float kLeastDriftSquared = 1e-10f;

}  // namespace

COMPONENT(FighterBody, Component) {
    FIELDS(animator, rb, hitZRange, hitRecoveryTime, KnockdownTimeout, KnockdownUpForce, KnockbackForce);
    FIELDS(currentDirection, HitLayerMask, lastAttack, lastAttackTime, isDead, isGrounded);
    FIELDS(fixedVelocity, updateVelocity);
    OPERATIONS(SetVelocity);
}

void FighterBody::SetVelocity(Vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void FighterBody::onPhysicsStep() {
    // Applied once per request; between requests the body moves freely under physics.
    if (std::exchange(updateVelocity, false)) rb->velocity = fixedVelocity;
}

List<Ref<Object>> FighterBody::touchedBy(DIRECTION aim) const {
    const Vec3 offset{lastAttack->collDistance * fight::sign(aim), lastAttack->collHeight, 0};
    const Vec3 size{lastAttack->CollSize, lastAttack->CollSize, hitZRange};
    List<Ref<Object>> touched;
    // The query takes half extents, hence the halving. An object with several colliders appears
    // once for each.
    for (const auto& collider : physics::overlapBox(object().position() + offset, size * 0.5f, {}, HitLayerMask)) {
        touched.push_back(collider->object());
    }
    return touched;
}

void FighterBody::takeRootMotion(float factor) {
    if (!animator || !animator->animator->applyRootMotion) return;
    Object& model = animator->object();
    if (math::lengthSquared(model.localPosition()) < kLeastDriftSquared) return;
    object().moveBy(model.localPosition() * factor);
    // The model's offset has passed to the fighter, so it is cleared, or it would be added again
    // next time.
    model.setLocalPosition({});
}

Routine FighterBody::leaveGround() {
    // The throw is queued anew until the ground is really left, as one push may not be enough.
    while (IsGrounded()) {
        SetVelocity({KnockbackForce * -fight::sign(currentDirection), KnockdownUpForce, 0});
        co_await until::physicsStep();
    }
}

Routine FighterBody::reachTop() {
    while (rb->velocity.y >= 0) co_await until::physicsStep();
}

Routine FighterBody::reachGround() {
    while (!IsGrounded()) co_await until::physicsStep();
}

void FighterBody::slide(Vec3 from, float progress) {
    // Sideways speed fades in a straight line: 4 becomes 2 at a progress of 0.5. Queuing replaces
    // the whole velocity, so the fall has to be carried along.
    SetVelocity(math::lerp(Vec3(from.x, fallSpeed(), from.z), Vec3(0, rb->velocity.y, 0), progress));
}

float FighterBody::fallSpeed() const { return rb->velocity.y + physics::kGravity.y * timing::kPhysicsStep; }
