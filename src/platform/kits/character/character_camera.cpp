/*
 * Late in each frame it trails the target with a focus point, limits the angles, eases towards the
 * current state and places its object by two wall checks: from the target's waist to the pivot,
 * then from the pivot back to the camera. look only changes yaw and pitch, which are limited in
 * that late step. While placed_ is false the step starts afresh, taking focus and yaw from the
 * target and jumping straight to the state's values.
 */
#include "platform/kits/character/character_camera.h"

#include <algorithm>

#include "platform/physics/queries.h"
#include "platform/render/camera.h"

RECORD(kits::CameraState) {
    FIELDS(name, defaultDistance, height, smoothDamp, fieldOfView, minYaw, maxYaw, minPitch, maxPitch);
}

COMPONENT(kits::CharacterCamera, Component) { FIELDS(target, states, walls, sensitivity, followTurn, yaw, pitch); }

namespace kits {
namespace {

constexpr float kEasingRate = 5;     ///< Per second, towards a state's values and back out from a wall.
constexpr float kClearance = 0.35f;  ///< From walls; more than the near plane's corners reach.
constexpr float kLostDistance = 20;  ///< A target that is farther than this from the focus was teleported.
constexpr float kDampToSeconds = 0.01f;
constexpr float kWaistHeight = 1;

float share(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void CharacterCamera::onLoaded() {
    // onLateFrame indexes the list unconditionally, and index 0 is also the fallback for an
    // unknown name.
    if (states.empty()) raiseError("a character camera needs a state");
}

void CharacterCamera::onEnable() { placed_ = false; }

void CharacterCamera::look(float x, float y) {
    yaw += x * sensitivity;
    pitch -= y * sensitivity;
}

void CharacterCamera::holdState(const std::string& name) {
    const auto found = std::ranges::find(states, name, &CameraState::name);
    state_ = found == states.end() ? 0 : int(found - states.begin());
}

void CharacterCamera::onLateFrame() {
    if (!target) return;
    const CameraState& state = states[state_];
    // Compares with the focus of the last frame, so it must come before followTarget moves it. A
    // target 20 or more away makes the camera start afresh.
    placed_ = placed_ && math::distance(focus_, target->position()) < kLostDistance;
    followTarget(state, timing::delta());
    limitAngles(state);

    const float easing = placed_ ? share(kEasingRate, timing::delta()) : 1;
    // Set only now, because followTarget and the choice of easing both need the old value.
    placed_ = true;
    height_ = math::lerp(height_, state.height, easing);
    wantedDistance_ = math::lerp(wantedDistance_, state.defaultDistance, easing);
    // The trailing point that it looks at may itself lie in a ceiling or round a corner.
    const Vec3 waist = target->position() + math::kUp * kWaistHeight;
    const Vec3 toPivot = focus_ + math::kUp * height_ - waist;
    const Vec3 pivot = waist + math::normalized(toPivot) * freeDistance(waist, toPivot, math::length(toPivot));
    const Quat view = math::euler(pitch, yaw, 0);
    const Vec3 back = view * -math::kForward;
    const float free = freeDistance(pivot, back, wantedDistance_);
    // Comes in at once before a wall and eases back out, as the minimum never lets it pass the
    // free distance.
    distance_ = std::min(free, math::lerp(distance_, free, easing));
    object().setPose(pivot + back * distance_, view);
    if (const Ref<render::Camera> lens = object().getInChildren<render::Camera>()) {
        lens->fieldOfView = math::lerp(lens->fieldOfView, state.fieldOfView, easing);
    }
}

void CharacterCamera::followTarget(const CameraState& state, float seconds) {
    if (!placed_) {
        focus_ = target->position();
        yaw = math::heading(target->forward());
        return;
    }
    const Vec3 before = focus_;
    const float trail = state.smoothDamp * kDampToSeconds;
    // A smoothDamp of 6 gives a trail of 0.06 s, in which 63 % of the gap closes. At 0 or below
    // the focus sits on the target, which also avoids dividing by zero.
    focus_ = math::lerp(focus_, target->position(), trail > 0 ? share(1 / trail, seconds) : 1);
    // Only the focus's sideways movement turns the view: 0.1 to the right at a distance of 4 is
    // 1.43 degrees, of which a followTurn of 0.4 takes 0.57. Using the wanted distance keeps a
    // wall that pushes the camera in from speeding up the turn.
    const float across = math::dot(focus_ - before, math::euler(0, yaw, 0) * math::kRight);
    yaw += followTurn * std::atan2(across, wantedDistance_) * math::kRadToDeg;
}

void CharacterCamera::limitAngles(const CameraState& state) {
    const float heading = math::heading(target->forward());
    // Clamps the difference from the heading, so the wrap at 360 does no harm: with heading 350,
    // yaw 10 and a maxYaw of 15, the difference of 20 becomes 15 and the yaw 365, which wraps to
    // 5.
    yaw = math::repeat(heading + math::clamp(math::deltaAngle(heading, yaw), state.minYaw, state.maxYaw), 360);
    pitch = math::clamp(pitch, state.minPitch, state.maxPitch);
}

float CharacterCamera::freeDistance(Vec3 from, Vec3 direction, float wanted) const {
    const physics::Filter solid{walls, physics::Triggers::Skip, target.get()};
    if (const physics::Hit hit = physics::sphereCast(from, kClearance, direction, wanted, solid)) wanted = hit.distance;
    // The sphere does not see a wall that it touches from the start.
    const physics::Hit hit = physics::raycast(from, direction, wanted + kClearance / 2, solid);
    return hit ? std::max(hit.distance - kClearance, 0.0f) : wanted;
}

}  // namespace kits
