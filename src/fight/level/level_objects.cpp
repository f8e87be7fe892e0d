/*
 * Scene objects that answer blows, triggers or the passing of frames. Breakable objects and
 * dummies take an attack through Hit and use sideOf to learn which side it came from. The trigger
 * components act on whatever collider enters, some after checking its tag, and leave delayed work
 * to routines or timed calls. The spawn point and the shadow work alone.
 */
#include "fight/level/level_objects.h"

#include "fight/level/game_settings.h"
#include "fight/screens/screen_manager.h"
#include "fight/sound/audio_player.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/render/particles.h"

namespace {

constexpr int kPercent = 100;
constexpr float kItemTossSpeed = 8;
constexpr float kRestartFade = 0.7f;
constexpr float kLayerReturnDelay = 1;

/// 1 when the blow came from increasing x, else -1.
float sideOf(const DamageObject& blow, const Object& victim) {
    return math::sign(blow.inflictor->position().x - victim.position().x);
}

}  // namespace

COMPONENT(BreakableObject, Component) {
    FIELDS(hitSFX, destroyedGO, orientToImpactDir, spawnItem, spawnChance, destroyOnHit);
    OPERATIONS(Hit);
}

// Without destroyOnHit the object stays, and a further blow plays the sound, leaves pieces and
// draws for the item again.
void BreakableObject::Hit(const fight::Attack& d) {
    const Vec3 here = object().position();
    GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, here);
    const Ref<Object> pieces = fight::spawnEffect(destroyedGO, here);
    if (pieces && orientToImpactDir && d->inflictor) {
        // A blow from greater x leaves the pieces facing forward; one from smaller x turns them
        // half round.
        pieces->setRotation(math::lookRotation(math::kForward * sideOf(*d, object())));
    }
    // The draw must be below spawnChance: a draw of 30 drops the item at a chance of 40, but not
    // at 25.
    if (spawnItem && static_cast<float>(rng::range(0, kPercent)) < spawnChance) {
        fight::spawnEffect(spawnItem, here)->get<physics::Body>()->velocity = math::kUp * kItemTossSpeed;
    }
    if (destroyOnHit) destroy(object());
}

COMPONENT(TrainingDummy, Component) {
    FIELDS(HitSound, Particles, animator, addForce);
    OPERATIONS(Hit);
}

void TrainingDummy::onStart() { animator = sibling<anim::Animator>(); }

void TrainingDummy::Hit(const fight::Attack& d) {
    // Without an animator the blow has no effect at all: no sound, push or particles.
    if (!animator) return;
    animator->setTrigger("Hit");
    GlobalAudioPlayer::PlaySFXAtPosition(HitSound, object().position());
    // The minus sign pushes the dummy away from the blow. With the inflictor at x 5, the dummy at
    // x 2 and a force of 4, sideOf gives 1 and the velocity is -4 along x. A second blow before
    // the next physics step replaces the first.
    addForce = math::kRight * sideOf(*d, object()) * -d->knockBackForce;
    for (const auto& emitter : Particles) emitter->play();
}

void TrainingDummy::onPhysicsStep() {
    // Emptying addForce as it is read gives one push for a blow; on other steps the body keeps its
    // own velocity.
    if (addForce != Vec3()) sibling<physics::Body>()->velocity = std::exchange(addForce, Vec3());
}

COMPONENT(KillBox, Component) { FIELDS(RestartOnPlayerKill, RestartOnEnemyKill); }

void KillBox::onTriggerEnter(physics::Collider& other) {
    if ((RestartOnPlayerKill && other.hasTag("Player")) || (RestartOnEnemyKill && other.hasTag("Enemy"))) {
        // The restart runs on the kill box, not on what entered, which is destroyed just below.
        startRoutine(restartScene());
    }
    destroy(other.object());
}

Routine KillBox::restartScene() {
    // The wait is as long as the fade, so the screen is dark before the reload. Without screens
    // the scene reloads at once.
    if (const Ref<UIManager> screens = scenes::findFirst<UIManager>()) {
        screens->UI_fader->Fade(FADE::FadeOut, kRestartFade, 0);
        co_await until::seconds(kRestartFade);
    }
    scenes::reload();
}

COMPONENT(EnemyLayerChanger, Component) {
    FIELDS(Obj);
    OPERATIONS(EnemyLayerSet);
}

void EnemyLayerChanger::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Enemy")) return;
    other.object().setLayer(layers::kInterface);
    logging::info("Enemy Triggered");
    // An enemy that enters at 0 s and leaves at 1 s is back on its layer at 2 s through
    // EnemyLayerSet; one that stays inside is brought back at 3 s by this routine.
    startRoutine(bringBack(other.object()));
}

void EnemyLayerChanger::onTriggerExit(physics::Collider& other) {
    if (!other.hasTag("Enemy")) return;
    Obj.push_back(other.object());
    callAfter(kLayerReturnDelay, &EnemyLayerChanger::EnemyLayerSet);
}

void EnemyLayerChanger::EnemyLayerSet() {
    for (const Ref<Object>& enemy : Obj) {
        // An enemy may have been destroyed during the delay.
        if (enemy) enemy->setLayer(layers::index("Enemy"));
    }
}

Routine EnemyLayerChanger::bringBack(Ref<Object> enemy) const {
    co_await until::seconds(kLongestShelter);
    if (enemy) enemy->setLayer(layers::index("Enemy"));
}

COMPONENT(TilingFloorTrigger, Component) { FIELDS(ObjectToMove, MoveOffset, MoveDirection); }

void TilingFloorTrigger::onTriggerEnter(physics::Collider& /*other*/) {
    // An offset of 20 with direction -1 moves the object 20 towards smaller x, and direction 0
    // leaves it in place. Whatever enters sets this off, as no tag is checked.
    ObjectToMove->moveBy(math::kRight * MoveOffset * static_cast<float>(MoveDirection));
}

COMPONENT(PlayerSpawnPoint, Component) { FIELDS(defaultPlayerPrefab); }

void PlayerSpawnPoint::onCreate() {
    const Ref<Object> chosen = GlobalGameSettings::Player1Prefab;
    if (const Ref<Object> source = chosen ? chosen : defaultPlayerPrefab) {
        // The place comes from the spawn point, but the rotation from the template.
        spawn(source, object().position(), source->rotation());
    } else {
        logging::info("Please assign a default player prefab in the  playerSpawnPoint");
    }
}

COMPONENT(SimpleBlobShadow, Component) {
    FIELDS(FollowBone, rayDist, GroundLayerMask, Yoffset, BlobShadowSize, DistanceScale, followTerrainRotation);
}

void SimpleBlobShadow::onFrame() {
    const physics::Hit ground = physics::raycast(FollowBone->position(), -math::kUp, rayDist, GroundLayerMask);
    // Turns off the renderer and not the object, so onFrame goes on running and can show the
    // shadow again once there is ground in reach.
    sibling<render::Renderer>()->setEnabled(static_cast<bool>(ground));
    if (!ground) return;
    object().setPosition(ground.point + math::kUp * Yoffset);
    // With size 1 and DistanceScale 2, the scale is 1 at distance 0, 0.5 at 2 and 0.25 at 6; it
    // nears zero but does not get there.
    object().setLocalScale(Vec3(BlobShadowSize * DistanceScale / (DistanceScale + ground.distance)));
    if (followTerrainRotation) object().setRotation(math::fromToRotation(math::kUp, ground.normal));
}
