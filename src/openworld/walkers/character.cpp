/*
 * Adds jumping, grounding and footsteps to the shared walker, and lets the player steer it. The
 * control gathers a jump in the frame and spends it in the physics step, where it turns the stick
 * into a world direction and calls `Move`. The character's overrides then supply what the base
 * walker asks for.
 */
#include "openworld/walkers/character.h"

#include "openworld/vehicles/controls.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"

namespace {

constexpr float kGroundRayAfterJump = 0.1f;

}  // namespace

COMPONENT(ThirdPersonCharacter, Walker) {
    FIELDS(m_JumpPower, m_GroundCheckDistance, m_OrigGroundCheckDistance, m_IsGrounded, m_Jumping, m_AudioSource,
           footsSoundActive, m_FootstepSounds, m_StepInterval, m_StepCycle, m_NextStep);
}

COMPONENT(ThirdPersonUserControl, Component) { FIELDS(gc_krv, m_Character, m_Cam, m_CamForward, m_Move, m_Jump, h, v); }

void ThirdPersonCharacter::onStart() {
    takeParts();
    m_AudioSource = sibling<audio::Source>();
    m_StepCycle = m_NextStep = 0;
    // Kept before any jump shortens the ray, as this is the only record of its full length.
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonCharacter::onGroundChecked(bool hit) {
    m_IsGrounded = hit;
    m_Animator->applyRootMotion = hit;
}

void ThirdPersonCharacter::takeOff() {
    m_Rigidbody->velocity.y = m_JumpPower;
    onGroundChecked(false);
    // The ground is still close just after the jump, and a longer ray could find it and end the
    // jump at once.
    m_GroundCheckDistance = kGroundRayAfterJump;
}

void ThirdPersonCharacter::onAnimated(float speed) {
    if (!m_Crouching) ProgressStepCycle(speed);
}

void ThirdPersonCharacter::ProgressStepCycle(float speed) {
    if (math::lengthSquared(m_Rigidbody->velocity) > 0) m_StepCycle += speed * timing::kPhysicsStep;
    if (m_StepCycle <= m_NextStep) return;
    // Counts on from where the cycle is now: with an interval of 1, passing 5.2 at 5.25 sets the
    // next step at 6.25.
    m_NextStep = m_StepCycle + m_StepInterval;
    if (footsSoundActive) PlayFootStepAudio();
}

void ThirdPersonCharacter::PlayFootStepAudio() {
    if (!m_IsGrounded || m_FootstepSounds.count() < 2) return;
    // Slot 0 holds the last sound and is left out of the draw, so no footstep plays twice running.
    // This needs at least two sounds.
    std::swap(m_FootstepSounds[0], m_FootstepSounds[rng::range(1, m_FootstepSounds.count())]);
    m_AudioSource->clip = m_FootstepSounds[0];
    m_AudioSource->playOneShot(m_AudioSource->clip);
}

void ThirdPersonUserControl::onCreate() { gc_krv = GameControl_KRV::gc_krv; }

void ThirdPersonUserControl::onStart() {
    if (const Ref<render::Camera> camera = render::Camera::main()) m_Cam = camera->object();
    m_Character = sibling<ThirdPersonCharacter>();
}

void ThirdPersonUserControl::onFrame() {
    // A press shows for one frame, and a frame may pass without a physics step, so it is held
    // until a step uses it.
    if (m_Jump) return;
    m_Jump = gc_krv->usesTouch() ? std::exchange(*GameControl_KRV::jump, false) : input::buttonPressed("Jump");
}

void ThirdPersonUserControl::onPhysicsStep() {
    h = input::axis("Horizontal");
    v = input::axis("Vertical");
    if (m_Cam) m_CamForward = math::normalized(math::flat(m_Cam->forward()));
    m_Move = stickToWorld(h, v, m_Cam);
    m_Character->Move(m_Move, input::keyHeld(input::Key::C), std::exchange(m_Jump, false));
}
