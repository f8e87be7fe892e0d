/*
 * Collects the player's input and hands it to the character's Move in each physics step, as a
 * direction relative to the camera. OffControl stops both the reading of jumps and the moving.
 */
#include "movement/walking/hero_control.h"

#include "movement/walking/hero_character.h"
#include "platform/input/input.h"

COMPONENT(ThirdPersonUserControlnew, Component) {
    FIELDS(m_Cam, Laptop, CPIM, CF_2_SA, h, v, OffControl, m_Move, m_Jump, crouch);
    OPERATIONS(Ondown, OnUPBTN);
}

void ThirdPersonUserControlnew::onStart() { m_Character = sibling<ThirdPersonCharacternew>(); }

void ThirdPersonUserControlnew::onFrame() {
    // Kept until a physics step takes it, since a press seen in one frame could otherwise fall
    // between two steps.
    if (!OffControl && !m_Jump) m_Jump = input::buttonPressed("Jump");
}

void ThirdPersonUserControlnew::onPhysicsStep() {
    if (OffControl) return;
    if (!Laptop && CF_2_SA && m_Character->m_TPC_Obj) m_Character->m_TPC_Obj->setSprinting(input::axis("Sprint") > 0);
    h = input::axis("Horizontal");
    v = input::axis("Vertical");
    // The crouch button's switch holds the crouch until it is pressed again.
    crouch = input::keyHeld(input::Key::C) || m_Character->m_Crouch;
    m_CamForward = stickToWorld(0, 1, m_Cam);
    m_Move = stickToWorld(h, v, m_Cam);
    // The exchange spends the jump, so one press is not passed on twice.
    m_Character->Move(m_Move, crouch, std::exchange(m_Jump, false));
}
