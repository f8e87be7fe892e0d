/*
 * Drives a form on foot: steer turns the stick into a heading, a gait and an animator speed, and
 * the jump hooks set the push of a jump. A power takes two calls, PowerJump to start its animation
 * and DisablePowerJump to release its effects and end it, with isPowerJump and currentSuperPowerID
 * holding the state between them.
 */
#include "city/movement/city_move.h"

#include "city/level/city_controller.h"
#include "city/movement/city_manager.h"
#include "city/weapons/damage.h"
#include "city/weapons/weapon_input.h"
#include "platform/animation/clip_player.h"

namespace {

constexpr float kPowerDamage = 500;
constexpr float kCompletionDelay = 1;
constexpr float kStandingSpeed = 0.1f;
constexpr float kSpeedMemory = 0.5f;  ///< A second's share of the last step's speed.

// The push of a jump: from a stand and from a run, at take-off and in the air.
constexpr float kStandingTakeOff = 0.5f;
constexpr float kRunningTakeOff = 1;
constexpr float kStandingPush = 1;
constexpr float kRunningPush = 5;

}  // namespace

COMPONENT(MoveBehaviournew, MoveBehaviour) {
    FIELDS(HorizantalMovmentSpeed, VerticalMovementSpeed, RotationSpeed, stopingDampTime, oldspeed, CI_RoLLer,
           TapTap_Spidy, TapTap_Dino, Dino_Active, Dino);
    FIELDS(IgnoreLayer, EffectRadius, PowerParticles, thunderBoltHit, flyHit, JumpBlast, normalizedTransitionDuration,
           normalizedTimeOffset, normalizedTransitionTime, isPowerJump, currentSuperPowerID);
    FIELDS(laserBeamStart, laserBeamLoop, laserBeamEnd, laserBeamStartPoint, laserBeamLength, isLaserBeam);
    FIELDS(RoLL, Main_Idel, mixamo, Rollor_Idel);
    OPERATIONS(PowerJump, DisablePowerJump, StartLaserBeam, AcTive, On_Roller, Off_Roller, RoLLer_Health, Dino_On,
               Dino_Off, JumpButton);
}

bool MoveBehaviournew::isInMenu() const {
    const Ref<BasicBehaviournew> manager = sibling<BasicBehaviournew>();
    return manager && manager->isInMenu();
}

bool MoveBehaviournew::isUnderWay() const { return animator()->getFloat(speedFloat) > kStandingSpeed; }

void MoveBehaviournew::onFrame() { sweepBeam(IgnoreLayer, kPowerDamage); }

void MoveBehaviournew::LocalFixedUpdate() {
    MoveBehaviour::LocalFixedUpdate();
    // Set after the base step, which still sees the earlier value. From a stand the push goes from
    // 0.5 at take-off to 1 in the air, and from a run from 1 to 5.
    if (!isGrounded()) jumpIntertialForce = isUnderWay() ? kRunningPush : kStandingPush;
}

void MoveBehaviournew::steer() {
    const Vec2 stick{behaviourManager->h * HorizantalMovmentSpeed, behaviourManager->v * VerticalMovementSpeed};
    // In a menu the heading and gait are left alone, but the animator's speed is still updated
    // below.
    if (!isInMenu()) {
        const Vec3 sideways = rightOf(viewForward()) * (RotationSpeed * stick.x);
        showGait(stick.y != 0);
        // With BasicBehaviournew as manager, h already carries the sign of v, so sideways comes
        // out mirrored when backing. The minus undoes that: axis 1 and v -1 make h negative, and
        // -sideways points right again.
        if (stick.y != 0) face(stick.y > 0 ? viewForward() * stick.y + sideways : -sideways);
    }
    // The old speed has little weight: at a delta of 0.02 it counts for 0.01, so going from 0 to a
    // wanted 1 gives 0.99 in one step. The visible easing is left to dampFloat.
    speed = math::lerp(wantedSpeed(stick), oldspeed, kSpeedMemory * timing::delta());
    oldspeed = speed;
    animator()->dampFloat(speedFloat, speed, behaviourManager->v != 0 ? speedDampTime : stopingDampTime,
                          timing::delta());
}

void MoveBehaviournew::showGait(bool walking) {
    setShown(TapTap_Dino, walking && Dino_Active);
    setShown(TapTap_Spidy, walking && !Dino_Active);
    if (Dino_Active) Dino->get<anim::ClipPlayer>()->play(walking ? "walk" : "stand");
}

bool MoveBehaviournew::wantsJump() const { return CustomInput::flags->Jump; }

void MoveBehaviournew::onTakeOff() { jumpIntertialForce = isUnderWay() ? kRunningTakeOff : kStandingTakeOff; }

void MoveBehaviournew::onLanding() {
    if (CI_RoLLer) CI_RoLLer->Roll_Game(city::kRollLanded);
}

void MoveBehaviournew::PowerJump(int powerID) {
    // A second power is refused until DisablePowerJump clears the flag, so a power that is never
    // ended blocks all later ones.
    if (std::exchange(isPowerJump, true)) return;
    currentSuperPowerID = powerID;
    const std::string state = city::powerState(powerID);
    animator()->setBool(state, true);
    animator()->crossFadeNormalized(state, normalizedTransitionDuration, 0, normalizedTimeOffset,
                                    normalizedTransitionTime);
    if (powerID == city::kThunderPower) city::spawnUpright(thunderBoltHit, object());
}

void MoveBehaviournew::DisablePowerJump() {
    const int id = currentSuperPowerID;
    // The extra blast and hit effects depend on the main particles: an id outside the list, or a
    // spawn that gives nothing, skips them too. The damage and the clean-up below still happen.
    if (PowerParticles.has(id) && city::spawnUpright(PowerParticles[id], object())) {
        if (id == city::kBlastPower) city::spawnUpright(JumpBlast, object());
        if (id == city::kThunderPower) city::spawnUpright(flyHit, object());
    }
    // The laser does its harm through sweepBeam in onFrame, so it gets no area damage here.
    if (id != city::kLaserPower) RoLLer_Health();
    endBeam();
    animator()->setBool(city::powerState(id), false);
    isPowerJump = false;
    // A form on show in a menu reports no completion.
    if (!isInMenu()) callAfter(kCompletionDelay, &MoveBehaviournew::On_ConT);
}

void MoveBehaviournew::On_ConT() {
    if (const auto game = GamePlayUIManagernew::gpuim_new) game->PowerJumpCompleted();
}

void MoveBehaviournew::On_Roller() {
    // This passes the stored flag on, so nothing curls up while RoLL is false, as Off_Roller
    // leaves it.
    if (!Dino_Active) curlUp(RoLL);
}

void MoveBehaviournew::Off_Roller() {
    curlUp(false);
    RoLL = false;
}

// DisablePowerJump uses this as the area damage of each power but the laser, so a change here
// alters those powers too.
void MoveBehaviournew::RoLLer_Health() { city::hurtAround(object(), EffectRadius, IgnoreLayer, kPowerDamage); }
