#pragma once

#include "city/powers/laser.h"
#include "city/powers/power_parts.h"
#include "movement/behaviours/move_behaviour.h"

class CustomInput;

/// The city's ground behaviour: it also has footsteps, a blast at every landing, power jumps, a laser and a ball.
class MoveBehaviournew : public MoveBehaviour, public city::Laser, public city::Ball {
public:
    MoveBehaviournew() { sprintSpeed = 0; }

    float HorizantalMovmentSpeed = 0.5f;  ///< These two multiply the manager's axes.
    float VerticalMovementSpeed = 0.5f;
    float RotationSpeed = 1;     ///< Multiplies the sideways axis in a turn.
    float stopingDampTime = 1;   ///< Damps "Speed" once the stick is let go.
    float oldspeed = 0;          ///< The last step's `speed`.
    Ref<CustomInput> CI_RoLLer;  ///< The jump button, which hears of each landing.
    Ref<Object> TapTap_Spidy;    ///< The sound of footsteps.
    Ref<Object> TapTap_Dino;
    bool Dino_Active = false;
    Ref<Object> Dino;  ///< The model, with the clips "walk" and "stand".

    LayerMask IgnoreLayer;  ///< The layers that the powers do hit.
    float EffectRadius = 6;
    List<Ref<Object>> PowerParticles;  ///< By power.
    Ref<Object> thunderBoltHit, flyHit, JumpBlast;
    float normalizedTransitionDuration = 0.5f;
    float normalizedTimeOffset = 1;
    float normalizedTransitionTime = 1;
    bool isPowerJump = false;
    int currentSuperPowerID = 0;
    bool RoLL = false;  ///< The next jump is made as a ball.

    void LocalFixedUpdate() override;
    void PowerJump(int powerID);
    void DisablePowerJump();
    void StartLaserBeam() { startBeam(); }
    void AcTive() { RoLL = true; }
    void On_Roller();
    void Off_Roller();
    /// Damages the enemies around it.
    void RoLLer_Health();
    void Dino_On() { showGait(true); }
    void Dino_Off() { showGait(false); }
    /// Buttons may be bound to it; it has no effect.
    void JumpButton() {}

private:
    void onFrame() override;
    void steer() override;
    bool wantsJump() const override;
    void onTakeOff() override;
    void onLanding() override;
    bool isUnderWay() const;
    bool isInMenu() const;
    void showGait(bool walking);
    void On_ConT();

    DESCRIBED(MoveBehaviournew);
};
