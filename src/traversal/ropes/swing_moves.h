#pragma once

#include <array>

#include "platform/physics/queries.h"

namespace anim {
class Animator;
}
namespace render {
class Line;
}
class qvRope;

/// What the swinging heroes share: the pushes and jumps that their clips call for, the timers of the zip, the grab and
/// the sky swing, and the line. Their graph has the layer "SwingSpider". The forces suit a body of about 50 kg.
/// A hero may carry two sets, which share the layer: the clips' events are then for the one that played it last.
/// Where the line's object carries a `qvRope`, the line grows out to its far end as it is shown, and is drawn taut
/// once it is there.
class SwingMoves : public Component {
public:
    Ref<Object> Pkg_Sdy;  ///< The hero.
    LayerMask BuilWall;
    LayerMask IgnoreLayerR;
    int robe_swing = 0;  ///< The index of the layer "SwingSpider".
    Ref<Object> forSkyRayOrigin;
    Ray ray;
    physics::Hit hit;
    float rayLength = 5;  ///< Of the hurdle probe.
    Ref<Object> rayEmitPoint;
    Ref<Object> OriginPos;  ///< One end of the line.
    bool End = false;       ///< The sky swing's clip has reached its end.
    bool Force_up = false;
    bool Force_forward = false;
    bool Force_forward_Fight = false;  ///< Pushes backward.
    bool getbuild = false;
    bool movegrab = false;  ///< Gliding to `secondPos`.
    bool skySwingMove = false;
    bool jFalsEnd = false;  ///< The line is hidden at the next landing.
    Vec3 firstPos;
    Vec3 secondPos;
    Quat disrt;  ///< The rotation at the start or the end of the last move.

    // Content may set these; the moves do not read them.
    float movingSpeed = 0;
    Ref<Object> endpoint;
    bool jumped = false;
    bool Swing = false;
    bool DontCheckRope = false;
    bool EndAnim = false;
    float disground = 0;
    float m_RunCycleLegOffset = 0.2f;
    Vec3 MyNormal;

    void Lr_On();
    void Lr_Off();
    void AK_forceForwardT() { setPush(Force_forward, true); }
    void AK_forceForwardF() { setPush(Force_forward, false); }
    void AK_forceUpT() { setPush(Force_up, true); }
    void AK_forceUpF() { setPush(Force_up, false); }
    void AK_forceForwardRightT() { setPush(Force_forward_Fight, true); }
    void AK_forceForwardRightF() { setPush(Force_forward_Fight, false); }

protected:
    static constexpr float kAimRange = 1000;
    static constexpr float kSwingSmoothing = 6;
    static constexpr float kJumpFlagTime = 0.2f;  ///< Seconds until the climber's `JumpingBuild` is cleared.
    static constexpr float kHurdleTime = 15;      ///< Seconds until "SkyswingSec" is.

    virtual physics::Body& body() const = 0;
    virtual anim::Animator& animator() const = 0;
    virtual render::Line& line() const = 0;
    /// Sets the camera's smoothing.
    virtual void val_Smooth(float smoothing) = 0;
    /// The last push of a swing was given.
    virtual void onSwingReleased() = 0;
    /// The index of the point of the line that lies away from the hand.
    virtual int farEnd() const { return 0; }

    /// Adds the pushes that are switched on, for this frame.
    void applyPushes();
    /// Whether the clips' events are for this set: it is the hero's only one, or it played the layer last.
    bool leadsClips() const;
    void faceCameraHeading();
    /// Notes where a throw started and what `hit` found.
    void noteThrow();
    void setSwingLayer(bool playing);
    /// Starts the zip's pose, or ends it.
    void setZipPose(bool zipping);
    /// Starts the sky swing's clips and shows the line.
    void playSkySwing();
    physics::Hit probeAhead(LayerMask mask) const;
    void setLinePoint(int index, Vec3 point);
    void Of();

    // One frame of a timer; true once it has run out. The zip and the grab move the hero on from `firstPos`.
    bool advanceZip(float& progress, Vec3 target);
    bool advanceGrab(float& progress);
    bool advanceSkySwing(float& progress) const;
    // What every hero does when a timer has run out.
    void endZip(float& progress);
    void endGrab(float& progress);
    void endSkySwing(float& progress);

    // Events of the clips.
    virtual void SwingFall();
    virtual void SwingFallF();
    virtual void jumpstart();

private:
    void setPush(bool& push, bool on);
    void glideTo(Vec3 target, float progress);
    void JumpForce();
    void JumpForce1();
    void JumpForce2() { JumpForce1(); }
    void JumpForce3();
    void JumpForce4() { JumpForce3(); }
    void JumpForce5() { JumpForce3(); }
    void JumpForce6() { JumpForce3(); }
    void JumpForce7() { JumpForce3(); }
    void JumpForce8();
    void SwingFall1();
    void EndEv();
    void Startjum();
    void pun();

    bool leads_ = false;        ///< It played the layer last.
    std::array<Vec3, 2> taut_;  ///< The line's two points, which it takes once it has grown out.
    bool growing_ = false;
    DESCRIBED(SwingMoves);
};
