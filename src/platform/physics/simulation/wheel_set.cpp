/*
 * Holds vehicles up on sprung wheels, and drives and brakes them with impulses on the bodies
 * above. A step goes over the mounts in passes: it resets them, casts rays to the ground, applies
 * the springs, then the tyres, and last evens out the wheels that the brake holds. The order
 * matters: the springs divide the weight by a finished count of wheels, and the tyres' grip comes
 * from the load that the springs found.
 */
#include "platform/physics/simulation/wheel_set.h"

#include <algorithm>

#include "platform/physics/geometry/casts.h"
#include "platform/physics/geometry/convert.h"

namespace physics {
namespace {

constexpr float kStep = timing::kPhysicsStep;
constexpr float kBumpStopStiffness = 10;  // Times the spring's, past the end of the travel.
constexpr float kSlowestSlipSpeed = 4;    // Slip is measured against at least this speed.
constexpr float kLightestGround = 0.25f;  // As a share of the vehicle's mass.
constexpr float kSteepestGround = 0.3f;   // The least cosine between the body's up and the ground's.
constexpr int kHoldingPasses = 4;

/// Wheels do not climb people or loose things; the vehicle's own colliders push those aside.
bool canCarry(const Proxy& ground, const BodyState& vehicle) {
    if (ground.collider->isTrigger) return false;
    if (!ground.body) return true;
    // Of the grounds with a body, one that is not dynamic carries at any mass, while a dynamic one
    // needs a quarter of the vehicle's: 300 kg under a car of 1200 kg.
    if (ground.shape.kind == Shape::Kind::Round || ground.body->isNestedWith(vehicle)) return false;
    return !ground.isDynamic() || ground.body->body().mass >= kLightestGround * vehicle.body().mass;
}

// The speed that a unit impulse at the contact gives it along `direction`, the body's turning
// included. A speed divided by this is the impulse that cancels it.
float inverseMassAlong(const btRigidBody& rigid, const btVector3& lever, const btVector3& direction) {
    return rigid.computeImpulseDenominator(rigid.getCenterOfMassPosition() + lever, direction);
}

}  // namespace

void WheelSet::remove(const Wheel& wheel) {
    std::erase_if(mounts_, [&](const Mount& mount) { return mount.wheel == &wheel; });
}

void WheelSet::step(const Space& space) {
    for (Mount& mount : mounts_) {
        Wheel& wheel = *mount.wheel;
        BodyState* body = BodyState::above(&wheel.object());
        // This also zeroes the limits, the given impulses and `held`, so that none outlives its
        // step. It clears `carrier` too, which must therefore be set afterwards.
        mount = {&wheel, body && body->isDynamic() ? body : nullptr};
        wheel.contact_ = {};
        // The search for ground keeps the hit that beats this value, so it has to start from zero.
        wheel.compression_ = 0;
        mount.carrier = body;
        if (mount.body) {
            ++body->wheelCount;
        } else {
            wheel.spin_ = 0;
        }
    }
    findGround(space);
    for (Mount& mount : mounts_) {
        if (mount.body && mount.wheel->contact_) carry(mount);
    }
    for (Mount& mount : mounts_) {
        if (mount.body) roll(mount);
    }
    // Each wheel upsets the others a little, which would let a braked vehicle creep down a slope.
    for (int pass = 0; pass < kHoldingPasses; ++pass) {
        for (Mount& mount : mounts_) {
            if (!mount.held) continue;
            resist(mount, mount.forward, mount.forwardLimit, mount.forwardImpulse);
            resist(mount, mount.sideways, mount.sidewaysLimit, mount.sidewaysImpulse);
        }
    }
}

WheelSet::Probe WheelSet::probeOf(const Wheel& wheel, const BodyState& body) {
    const float reach = wheel.radius + wheel.travel;
    const btVector3 up = toBullet(body.object().up());
    // Ends where the tyre's lowest point is with the spring fully extended: 0.4 + 0.2 = 0.6 m down
    // with the default fields.
    const Segment ray{toBullet(wheel.object().position()), up * -reach};
    return {ray, up, stretched(Aabb::FromCR(ray.origin, 0), ray.motion)};
}

void WheelSet::findGround(const Space& space) {
    // The wheels of a vehicle lie close together, so the trees are searched once for all of them. Each wheel's
    // ground depends on nothing but the wheel, so the order in which the vehicles are taken does not matter.
    byCarrier_.clear();
    for (Mount& mount : mounts_) byCarrier_.push_back(&mount);
    std::ranges::stable_sort(byCarrier_, std::less{}, &Mount::carrier);
    for (auto first = byCarrier_.begin(); first != byCarrier_.end();) {
        const BodyState* body = (*first)->carrier;
        const auto end =
            std::find_if(first, byCarrier_.end(), [&](const Mount* mount) { return mount->carrier != body; });
        // Wheels with no body above them are grouped under null and skipped, so they keep the
        // empty contact from the reset.
        if (body) findGround(std::span(first, end), *body, space);
        first = end;
    }
}

void WheelSet::findGround(std::span<Mount* const> wheels, const BodyState& body, const Space& space) {
    probes_.clear();
    for (const Mount* mount : wheels) probes_.push_back(probeOf(*mount->wheel, body));
    Aabb all = probes_.front().box;
    for (const Probe& probe : probes_) Merge(all, probe.box, all);
    // In the trees' own order, as each wheel alone would meet them.
    grounds_.clear();
    space.forEachIn(all, [&](const Proxy& ground) {
        if (ground.body != &body && canCarry(ground, body)) grounds_.push_back(&ground);
    });
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Wheel& wheel = *wheels[i]->wheel;
        const Probe& probe = probes_[i];
        const LayerMask seen = layers::collidingWith(wheel.object().layer());
        const float reach = wheel.radius + wheel.travel;
        for (const Proxy* ground : grounds_) {
            if (!Intersect(ground->leaf->volume, probe.box) || !seen.has(ground->layer())) continue;
            const auto impact = castRay(probe.ray, ground->shape);
            if (!impact || impact->normal.dot(probe.up) < kSteepestGround) continue;
            // With a reach of 0.6 m, ground at fraction 0.75 lies 0.45 m down and compresses the
            // wheel by 0.15 m. The result may exceed `travel`, which is what the bump stop in
            // `carry` acts on. On a tie the ground found first stays.
            const float compression = reach * (1 - impact->fraction);
            if (compression <= wheel.compression_) continue;
            wheel.compression_ = compression;
            wheel.contact_ = {ground->collider, fromBullet(impact->point), fromBullet(impact->normal)};
        }
    }
}

void WheelSet::carry(Mount& mount) {
    Wheel& wheel = *mount.wheel;
    WheelContact& contact = wheel.contact_;
    btRigidBody& rigid = mount.body->rigid;
    const Body& body = mount.body->body();
    const btVector3 normal = toBullet(contact.normal);
    mount.lever = toBullet(contact.point) - rigid.getCenterOfMassPosition();

    // The body's own fields still hold the velocities from before this step's forces.
    const btVector3 velocity = toBullet(body.velocity) + toBullet(body.angularVelocity).cross(mount.lever);
    // At half the travel `sprung` is zero and the wheel bears just its equal share of the weight.
    // With the default fields, a compression of 0.15 m adds 35000 * 0.05 = 1750 N; at 0.25 m the
    // spring adds 5250 N and the bump stop 17500 N. The load stops at zero because the ground
    // cannot pull.
    const float share = body.mass * -kGravity.y / static_cast<float>(mount.body->wheelCount);
    const float sprung = wheel.spring * (wheel.compression_ - wheel.travel / 2);
    const float bumpStop = kBumpStopStiffness * wheel.spring * std::max(0.0f, wheel.compression_ - wheel.travel);
    contact.load = std::max(0.0f, share + sprung + bumpStop - wheel.damper * velocity.dot(normal));
    rigid.applyImpulse(normal * (contact.load * kStep), mount.lever);

    const float steer = wheel.steerAngle * math::kDegToRad;
    const btVector3 heading =
        rigid.getCenterOfMassTransform().getBasis() * btVector3(std::sin(steer), 0, std::cos(steer));
    mount.sideways = normal.cross(heading).safeNormalize();
    mount.forward = mount.sideways.cross(normal);
    const float forwardSpeed = velocity.dot(mount.forward);
    // A rim at 12 m/s on a wheel moving at 10 m/s slips by 0.2. Near standstill the lower bound
    // keeps the division from blowing up.
    const float slipSpeed = std::max(std::abs(forwardSpeed), kSlowestSlipSpeed);
    contact.forwardSlip = (wheel.spin_ * wheel.radius - forwardSpeed) / slipSpeed;
    contact.sidewaysSlip = velocity.dot(mount.sideways) / slipSpeed;
    mount.forwardLimit = wheel.forwardFriction.grip(contact.forwardSlip) * contact.load * kStep;
    mount.sidewaysLimit = wheel.sidewaysFriction.grip(contact.sidewaysSlip) * contact.load * kStep;
}

void WheelSet::roll(Mount& mount) {
    constexpr float kLeastInertia = 1e-3f;
    Wheel& wheel = *mount.wheel;
    const float radius = wheel.radius;
    const float inertia = std::max(wheel.mass * radius * radius / 2, kLeastInertia);
    const float brake = std::max(wheel.brakeTorque, 0.0f) * kStep;
    wheel.spin_ += wheel.motorTorque * kStep / inertia;
    if (!wheel.contact_) {
        wheel.spin_ = math::moveTowards(wheel.spin_, 0, brake / inertia);
        return;
    }

    btRigidBody& rigid = mount.body->rigid;
    const float inverseMass = inverseMassAlong(rigid, mount.lever, mount.forward);
    const float speed = rigid.getVelocityInLocalPoint(mount.lever).dot(mount.forward);
    const float limit = mount.forwardLimit;
    // First supposes a locked wheel: this is the impulse that would stop the contact, within the
    // grip. `needed` is then the angular impulse that takes away the spin against the ground's
    // push, and the wheel is held if the brake can supply it.
    float impulse = math::clamp(-speed / inverseMass, -limit, limit);
    const float needed = inertia * wheel.spin_ - impulse * radius;
    mount.held = brake > 0 && std::abs(needed) <= brake;
    if (mount.held) {
        wheel.spin_ = 0;
        // The holding passes may not ask for more than the brake can bear at the rim, unless the
        // impulse just given was already larger.
        mount.forwardLimit = std::min(limit, std::max(std::abs(impulse), brake / radius));
    } else {
        wheel.spin_ -= std::copysign(brake, needed) / inertia;
        // Brings rim and ground to one speed, if the grip suffices. With radius 0.4, inertia 1.6,
        // inverse mass 0.001, spin 30 and speed 10, this is (12 - 10) / (0.001 + 0.1), about 19.8;
        // the spin falls to about 25.05, and both speeds end near 10.02 m/s.
        impulse =
            math::clamp((wheel.spin_ * radius - speed) / (inverseMass + radius * radius / inertia), -limit, limit);
        wheel.spin_ -= impulse * radius / inertia;
    }
    mount.forwardImpulse = impulse;
    rigid.applyImpulse(mount.forward * impulse, mount.lever);
    resist(mount, mount.sideways, mount.sidewaysLimit, mount.sidewaysImpulse);
}

/// Stops the contact from sliding along `direction`, as far as the tyre's grip goes.
void WheelSet::resist(const Mount& mount, const btVector3& direction, float limit, float& given) {
    btRigidBody& rigid = mount.body->rigid;
    const float speed = rigid.getVelocityInLocalPoint(mount.lever).dot(direction);
    // The limit applies to the sum over all calls, so repeated passes cannot exceed the grip and
    // may take back what they gave. With 80 given of 100, a wish for 50 more applies only 20.
    const float total = math::clamp(given - speed / inverseMassAlong(rigid, mount.lever, direction), -limit, limit);
    rigid.applyImpulse(direction * (total - given), mount.lever);
    given = total;
}

}  // namespace physics
