/*
 * Takes an object through its points leg by leg, while subclasses decide how a leg is covered.
 * `start` only places the object; the next `onFrame` treats the first point as reached, which runs
 * its events and begins the first leg. Time left over from one leg goes to the next in the same
 * frame.
 */
#include "platform/kits/movers/path_mover.h"

RECORD(kits::PathEvent) { FIELDS(point, actions); }

COMPONENT(kits::PathMover, Component) {
    FIELDS(points, speed, loopMode, startOnEnable, events);
    OPERATIONS(start, stop, pause, resume, isMoving);
}

namespace kits {

void PathMover::onLoaded() {
    // `start` reads the first two points without a check.
    if (points.count() < 2) raiseError("a path needs at least two points");
    for (const PathEvent& event : events) {
        if (!points.has(event.point - 1)) raiseError(fmt::format("the path has no point {}", event.point));
    }
}

void PathMover::onEnable() {
    if (startOnEnable) start();
}

void PathMover::onDisable() { stop(); }

void PathMover::start() {
    object().setLocalPosition(points[0]);
    // Flattened, so that a rising first leg doesn't tip the object.
    const Vec3 ahead = math::flat(worldPoint(1) - worldPoint(0));
    if (ahead != math::kZero) object().setRotation(math::lookRotation(ahead));
    next_ = 0;
    onLeg_ = false;
    setState(State::Moving);
}

void PathMover::stop() { setState(State::Stopped); }

void PathMover::pause() {
    if (state_ == State::Moving) setState(State::Paused);
}

void PathMover::resume() {
    if (state_ == State::Paused) setState(State::Moving);
}

void PathMover::setState(State state) {
    if (std::exchange(state_, state) != state) onMovingChanged();
}

Vec3 PathMover::worldPoint(int index) const {
    const Ref<Object> parent = object().parent();
    return parent ? parent->pointToWorld(points[index]) : points[index];
}

void PathMover::onFrame() {
    float seconds = timing::delta();
    // At most one lap a frame, however short the path.
    for (int legs = 0; legs < points.count() && isMoving() && seconds > 0; ++legs) {
        if (onLeg_ && !travel(seconds)) return;
        reachPoint();
    }
}

/// The next leg is begun first, so that the events have the last word on whether it goes on.
void PathMover::reachPoint() {
    const int reached = next_;
    next_ = (reached + 1) % points.count();
    // With three points, reaching index 2 makes `next_` 0, and only a loop goes on from there.
    onLeg_ = next_ > 0 || loopMode == LoopMode::Loop;
    onLeg_ ? beginLeg(next_) : stop();
    for (const PathEvent& event : events) {
        // Uses the saved index, because an action may call `start`, which resets `next_`.
        if (event.point == reached + 1) event.actions.run();
    }
}

}  // namespace kits
