#pragma once

/// The game's controller on the same object as a `ThirdPersonCharacternew`. A character without one only walks.
class CharacterHost {
public:
    virtual ~CharacterHost() = default;

    /// Switches the look of the sky fall.
    virtual void Btn_AirJump_Sprint(bool falling) = 0;
    /// Hands the cameras and sticks to the sky fall, or back to the ground.
    virtual void Air_Jump(bool falling) = 0;
    /// The sky fall has ended.
    virtual void onFirstLanding() = 0;
    /// Any landing, the first one too.
    virtual void Btn_Ground_Eff() = 0;
    virtual void setMovingForward(bool moving) = 0;
    /// The sprint axis, each physics step in which it is read.
    virtual void setSprinting(bool sprinting) = 0;

    // The powers, which the character passes on while it stands on the ground.

    virtual void _Kick() = 0;
    virtual void _Rope() = 0;
    virtual void _Foot_Force() = 0;
    virtual void _Punch() = 0;
    virtual void _PowerFly() = 0;
    virtual void _PowerFire() = 0;
    virtual void _Web() = 0;
};
