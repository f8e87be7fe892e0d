/*
 * Runs what takes time or spawns things on a fighter's model: pushes, the final flicker and
 * effects at set heights. The component sits on the model and takes the model's parent for the
 * fighter, so there must be one, with the tag and the body on it. onCreate settles the animator
 * and isplayer, on which later calls rely. The pushes and the flicker are routines spread over
 * several frames.
 */
#include "fight/fighters/unit_animator.h"

#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/gunner.h"
#include "fight/fighters/easing.h"
#include "fight/hero/combat.h"
#include "platform/render/renderer.h"

namespace {

constexpr float kEnemyYaw = 90;
// How far t moves in one pass of a push. With a physics step of 0.02 s it would be 0.16, so t runs
// from 0 to 0.96 in seven passes.
constexpr float kPushProgressPerStep = timing::kPhysicsStep * 8;
constexpr float kHitHeight = 1.6f;
constexpr float kDefendHeight = 1.3f;
constexpr float kDustHeight = 0.13f;
constexpr float kFlickerSeconds = 2;
constexpr float kFirstFlickerRate = 15;  ///< Radians a second.
constexpr float kLastFlickerRate = 35;

}  // namespace

COMPONENT(UnitAnimator, Component) {
    FIELDS(CT, rb, currentDirection, AngleValue, DustEffectLand, DustEffectJump, HitEffect, DefendEffect);
    FIELDS(animator, combat, E_combat, EA, EAI, isplayer);
    OPERATIONS(SetAnimatorBool, SetAnimatorTrigger, SetAnimatorInt, SetAnimatorFloat, AddForce, AddForceDodge);
    OPERATIONS(ShowHitEffect, ShowDefendEffect, ShowDustEffectLand, ShowDustEffectJump);
    OPERATIONS(Check4Hit, Ready, PlaySFX, CamShake, ResetKnockDown, RootOnDeath, RootOff, RootMotionSet, RootPlay);
    OPERATIONS(SetDirection, KnockDown, SpawnProjectile, DodgeEnd, IdleNow, OnStandUp, RunNow, StopNow, PlayEffect);
    OPERATIONS(LayerChange, SetAction, SpawnProjectile_Enemy, Freeze, FreezeSimple, UnFreeze, UnFreezeSimple);
    OPERATIONS(StunOff, OnLookAt, OffLookAt, OffLookAtBoss, ResetRotation, LarerOn);
}

void UnitAnimator::onCreate() {
    if (!animator) animator = sibling<anim::Animator>();
    isplayer = fighter().hasTag("Player");
    currentDirection = DIRECTION::Right;
}

// Holds an enemy's model at a fixed yaw, frame after frame. It must stand back while EA looks at
// the player, or it would undo that turn.
void UnitAnimator::onFrame() {
    if (CT || isplayer || (EA && EA->LookAtPlayer)) return;
    AngleValue = kEnemyYaw;
    object().setLocalEulerAngles({0, AngleValue, 0});
}

void UnitAnimator::resetTriggers(std::initializer_list<const char*> names) {
    for (const char* name : names) animator->resetTrigger(name);
}

Routine UnitAnimator::AddForceCoroutine(float force) {
    // The facing is read once, so a turn during the push does not bend its path.
    const float along = fight::sign(currentDirection);
    const Ref<physics::Body> body = fighter().get<physics::Body>();
    for (float t = 0; t < 1; t += kPushProgressPerStep) {
        co_await until::physicsStep();
        // Replaces the whole velocity, so movement up, down and in depth is cleared on each pass.
        body->velocity = {along * MathUtilities::Sinerp(force, body->velocity.y, t), 0, 0};
        co_await until::nextFrame();
    }
}

// Unlike AddForceCoroutine, this adds to the body's motion and ignores the facing: the sign of the
// force alone picks the side.
Routine UnitAnimator::AddForceDodgeCoroutine(float force) {
    for (float t = 0; t < 1; t += kPushProgressPerStep) {
        rb->addForce({force, 0, 0});
        co_await until::physicsStep();
        logging::info("Player Getting Force in While Loop {}", force);
        co_await until::nextFrame();
    }
    logging::info("Player Getting Force  {}", force);
}

Routine UnitAnimator::FlickerCoroutine(float delay) {
    co_await until::seconds(delay);
    const List<Ref<render::Renderer>> renderers = object().getAllInChildren<render::Renderer>();
    const auto showRenderers = [&](bool visible) {
        for (const auto& renderer : renderers) {
            // A renderer can be destroyed while the flicker runs, hence the check on each use.
            if (renderer) renderer->setEnabled(visible);
        }
    };
    // t reaches 1 after two seconds: a frame of 0.02 s adds 0.01. With no renderers the loop is
    // skipped and the fighter is destroyed right after the delay.
    for (float t = 0; t < 1 && !renderers.empty(); t += timing::delta() / kFlickerSeconds) {
        showRenderers(std::sin(timing::now() * MathUtilities::Coserp(kFirstFlickerRate, kLastFlickerRate, t)) > 0);
        co_await until::nextFrame();
    }
    showRenderers(false);
    destroy(fighter());
}

void UnitAnimator::ShowHitEffect() {
    logging::info("HitEffectShow");
    showAbove(HitEffect, kHitHeight);
}

void UnitAnimator::ShowDefendEffect() { showAbove(DefendEffect, kDefendHeight); }

void UnitAnimator::ShowDustEffectLand() { showAbove(DustEffectLand, kDustHeight); }

void UnitAnimator::ShowDustEffectJump() { showAbove(DustEffectJump, kDustHeight); }

void UnitAnimator::showAbove(const Ref<Object>& effect, float height) const {
    fight::spawnEffect(effect, object().position() + math::kUp * height);
}

ASSET(StateMachineFunctions, anim::StateHook) { FIELDS(NotifyAnimatorOnFinish); }

void StateMachineFunctions::onStateExit(anim::Animator& animator) {
    if (NotifyAnimatorOnFinish) animator.object().send("Ready");
}
