#pragma once

#include "movement/walking/walker.h"

namespace audio {
class Sound;
class Source;
}  // namespace audio
class GameControl_KRV;

/// The plain walker, with footsteps: the body of the town's people.
class ThirdPersonCharacter : public Walker {
public:
    float m_JumpPower = 12;  ///< Metres a second.
    float m_GroundCheckDistance = 0.1f;
    float m_OrigGroundCheckDistance = 0;
    bool m_IsGrounded = false;
    bool m_Jumping = false;
    Ref<audio::Source> m_AudioSource;
    bool footsSoundActive = false;
    List<Shared<audio::Sound>> m_FootstepSounds;  ///< The one played last is kept first.
    float m_StepInterval = 0;                     ///< How far `m_StepCycle` runs between two footsteps.
    float m_StepCycle = 0;
    float m_NextStep = 0;

private:
    void onStart() override;

    bool isGrounded() const override { return m_IsGrounded; }
    float& groundRayLength() override { return m_GroundCheckDistance; }
    float fullGroundRayLength() const override { return m_OrigGroundCheckDistance; }
    void onGroundChecked(bool hit) override;
    void takeOff() override;
    void onAnimated(float speed) override;

    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();

    DESCRIBED(ThirdPersonCharacter);
};

/// Lets the player steer the plain walker of its object.
class ThirdPersonUserControl : public Component {
public:
    Ref<GameControl_KRV> gc_krv;
    Ref<ThirdPersonCharacter> m_Character;
    Ref<Object> m_Cam;
    Vec3 m_CamForward;
    Vec3 m_Move;
    bool m_Jump = false;  ///< A jump waits for the next physics step.
    float h = 0;
    float v = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    DESCRIBED(ThirdPersonUserControl);
};
