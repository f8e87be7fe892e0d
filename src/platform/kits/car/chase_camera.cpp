/*
 * Each late frame it picks a subject, eases a heading towards the subject's, casts from the point
 * it looks at to the place it wants, pulls in before walls and then sets the view's width.
 * Heading, reach and last subject carry over between frames. A new subject or a sudden jump turns
 * all the easing into a snap.
 */
#include "platform/kits/car/chase_camera.h"

#include "platform/kits/car/car.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"

COMPONENT(kits::ChaseCamera, Component) {
    FIELDS(target, distance, height, lookHeight, turnRate, fieldOfView, widening, obstacles);
}

namespace kits {
namespace {

constexpr float kJump = 8;  // A target that moved farther in one frame was put there.
constexpr float kClearance = 0.35f;
constexpr float kThinnestWall = 1;  // Posts and trunks pass by without moving the camera.
constexpr float kNearestShare = 0.15f;
constexpr float kReturnRate = 3;
constexpr float kMostWidening = 14;
constexpr float kLeastHeading = 0.2f;  // A target that points nearly straight up or down has no heading.

}  // namespace

void ChaseCamera::onLateFrame() {
    const Ref<Object> subject = target || !Car::player ? target : Car::player->object();
    if (!subject) return;
    const Vec3 focus = subject->position() + math::kUp * lookHeight;
    // The exchange stands first so that it runs whether or not the target jumped: widenView reads
    // followed_ later in this frame.
    const bool cut = std::exchange(followed_, subject) != subject || math::distance(focus, lastFocus_) > kJump;
    lastFocus_ = focus;
    // The exponential makes easing independent of the frame rate: at a rate of 5, one step of 0.1
    // s closes 39 % of the gap, as do two of 0.05 s.
    const auto follow = [cut](float rate) { return cut ? 1 : 1 - std::exp(-rate * timing::delta()); };

    if (math::length(math::flat(subject->forward())) > kLeastHeading) {
        yaw_ = math::lerpAngle(yaw_, math::heading(subject->forward()), follow(turnRate));
    }
    const Ref<Car> car = subject->get<Car>();
    const float facing = car && car->lookBack ? yaw_ + 180 : yaw_;
    const Vec3 offset = math::euler(0, facing, 0) * Vec3(0, height - lookHeight, -distance);
    const float clear = clearShare(focus, offset);
    // Reach shrinks at once when a wall comes in between, because the minimum picks clear, but
    // grows back gradually.
    reach_ = std::min(clear, math::lerp(reach_, clear, follow(kReturnRate)));
    object().setPose(focus + offset * reach_, math::lookRotation(-offset));
    widenView(follow(kReturnRate));
}

float ChaseCamera::clearShare(Vec3 focus, Vec3 offset) const {
    const float length = math::length(offset);
    for (const physics::Hit& hit :
         physics::sphereCastAll(focus, kClearance, offset, length, {obstacles, physics::Triggers::Skip})) {
        const Vec3 size = hit.collider->bounds().size();
        // A post of 0.3 by 0.3 is passed over, while a wall of 5 by 0.2 counts.
        if (hit.distance > 0 && std::max(size.x, size.z) > kThinnestWall && !hit.collider->body()) {
            return std::max(hit.distance / length, kNearestShare);
        }
    }
    return 1;
}

void ChaseCamera::widenView(float follow) {
    const Ref<render::Camera> camera = object().getInChildren<render::Camera>();
    if (!camera) return;
    const Ref<physics::Body> body = followed_->get<physics::Body>();
    const float extra = body ? std::min(body->speed() * widening, kMostWidening) : 0;
    camera->fieldOfView = math::lerp(camera->fieldOfView, fieldOfView + extra, follow);
}

}  // namespace kits
