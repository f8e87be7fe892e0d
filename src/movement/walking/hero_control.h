#pragma once

#include "platform/core/component.h"

class ThirdPersonCharacternew;

/// Feeds the character of its object from the axes "Horizontal", "Vertical" and "Sprint", the button "Jump", and the
/// crouch key or the character's crouch switch.
class ThirdPersonUserControlnew : public Component {
public:
    Ref<ThirdPersonCharacternew> m_Character;
    Ref<Object> m_Cam;     ///< The stick is read as this object sees it.
    bool Laptop = false;   ///< Keyboard only: the sprint axis is not read.
    bool CPIM = false;     ///< Names the secondary stick set; both sets feed the same axes.
    bool CF_2_SA = false;  ///< The sprint axis is read.
    float h = 0;
    float v = 0;
    bool OffControl = false;  ///< A climber has the hero: nothing is read or moved.
    Vec3 m_Move;
    bool m_Jump = false;  ///< A jump waits for the next physics step.
    bool crouch = false;
    Vec3 m_CamForward;

    // Buttons may be bound to these; they have no effect.
    void Ondown() {}
    void OnUPBTN() {}

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    DESCRIBED(ThirdPersonUserControlnew);
};
