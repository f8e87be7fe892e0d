#pragma once

#include "traversal/climbing/climber.h"

/// What the climbers of the swinging heroes share: twice the reach, a climb-up that ends with its clip, and the flags
/// by which the rope moves learn of a climb.
class SwingClimber : public Climber {
public:
    SwingClimber();

    bool GP_ZelkaTown = false;  ///< In the open world, where nobody is told of a climb.
    bool JumpingBuild = false;  ///< A climb was entered; the rope moves clear it.
    bool JumpingBuildExit = false;
    bool Pkg_C = false;  ///< Climbing, as last reported.

    virtual void chk(bool climbing) = 0;

protected:
    void ClimbMovement() override;
    void onProgress(bool climbing) override;
    void takeControl() override;
    void returnControl(bool wasHanging) override;
    /// What its log lines start with.
    virtual const char* logPrefix() const = 0;

private:
    float reach() const override { return 2; }
    std::optional<float> exitDistance(bool leaning) override;

    // Lines of states that are looked at every frame on a wall.
    logging::ChangeLine climbingLine_;
    logging::ChangeLine progressLine_;
    DESCRIBED(SwingClimber);
};
