#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

/// A camera rig of three objects (rig > pivot > camera) that follows a target and keeps the camera out of walls.
class PivotBasedCameraRignew : public Component {
public:
    /// The step in which the rig follows.
    enum class Step { Physics, Frame, Late };

    Ref<Object> m_Target;
    bool m_AutoTargetPlayer = true;  ///< Without an active target it takes the object tagged "Player".
    Step m_UpdateType = Step::Late;
    LayerMask walls;  ///< What the camera moves in front of.
    Ref<Object> m_Cam;
    Ref<Object> m_Pivot;

protected:
    void onCreate() override;
    void onFrame() override;
    virtual void FollowTarget(float seconds) = 0;

private:
    void onPhysicsStep() override;
    void onLateFrame() override;

    void followIn(Step step);
    void avoidWalls();

    Vec3 cameraOffset_;    ///< From the pivot, with nothing in the way.
    float freeShare_ = 1;  ///< How much of that offset is in use.
    DESCRIBED(PivotBasedCameraRignew);
};
