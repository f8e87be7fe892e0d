#pragma once

#include "platform/core/binding.h"
#include "platform/core/component.h"

namespace kits {

enum class LoopMode { None, Loop };

/// What happens when a mover reaches one of its points.
struct PathEvent {
    int point = 1;  ///< Counts from 1, as content's lists do.
    Bindings actions;
    DESCRIBED_DATA(PathEvent);
};

/// What the movers share: a list of points, starting and stopping, and events on the way.
class PathMover : public Component {
public:
    List<Vec3> points;  ///< In the space of the object's parent.
    float speed = 4;
    LoopMode loopMode = LoopMode::None;  ///< `Loop` goes on from the last point to the first.
    bool startOnEnable = true;
    List<PathEvent> events;

    /// Puts the object on the first point and sets off.
    void start();
    void stop();
    /// Stands still until `resume`.
    void pause();
    void resume();
    bool isMoving() const { return state_ == State::Moving; }

protected:
    /// Sets off on the leg that ends at the point with this index.
    virtual void beginLeg(int to) = 0;
    /// Goes on along the leg, taking the time it needs from `seconds`. True at the leg's end.
    virtual bool travel(float& seconds) = 0;
    /// Stopped or paused, or set going again.
    virtual void onMovingChanged() {}

    Vec3 worldPoint(int index) const;

private:
    enum class State { Stopped, Moving, Paused };

    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void setState(State state);
    void reachPoint();

    State state_ = State::Stopped;
    int next_ = 0;
    bool onLeg_ = false;  ///< False at the first point, whose events are still to run.
    DESCRIBED(PathMover);
};

}  // namespace kits
