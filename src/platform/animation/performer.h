#pragma once

#include <memory>

#include "platform/core/component.h"

namespace anim {

class Graph;
class Machine;
class Puppet;

/// What `Animator` and `ClipPlayer` share: each frame it moves a graph on, poses the objects below it and sends the
/// clips' events. Disabling it freezes the pose; hiding its object starts it afresh.
class Performer : public Component {
public:
    float speed = 1;               ///< Of everything it plays.
    bool realTime = false;         ///< Ignores the time scale, as a pause menu must.
    bool applyRootMotion = false;  ///< The clips' root motion moves its object.

    Performer();
    ~Performer() override;

    /// The root motion of this frame, in world space.
    Vec3 deltaPosition() const { return deltaPosition_; }
    Quat deltaRotation() const;

    /// Runs one frame. Without `withPose` all goes on but the joints stay as they are.
    void perform(bool withPose);
    /// Whether it moves nothing but a figure's joints, so that it may be posed less often when far away.
    bool posesOnlyFigure() const;

protected:
    /// The graph to play; null for none. Another one than before starts afresh.
    virtual const Shared<Graph>& playedGraph() const = 0;
    /// Whether there is anything to do this frame.
    virtual bool isBusy() const { return true; }
    /// After the pose and the events of a frame.
    virtual void finishFrame(bool posed);
    /// Its object was hidden, and all is as at the start.
    virtual void onRewound() {}

    /// Null without a graph.
    Machine* machine() const;
    void moveByRootMotion();
    void addRootMotion(Vec3 offset, float yaw);

    void onEnable() override;
    void onDisable() override;

private:
    void pose();
    void sendEvents();

    mutable Shared<Graph> graph_;
    mutable std::unique_ptr<Machine> machine_;
    mutable std::shared_ptr<Puppet> puppet_;
    Vec3 deltaPosition_;
    float deltaYaw_ = 0;
    DESCRIBED(Performer);
};

}  // namespace anim
