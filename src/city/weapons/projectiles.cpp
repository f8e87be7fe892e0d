/*
 * Flies the shots of both sides and settles what their contacts do. Bullet, EnemyBullet and
 * GuidedMissile answer through strike(), which CityProjectile calls at a solid contact, while
 * Bullet_Sdy handles its own trigger contacts and ends by time alone.
 */
#include "city/weapons/projectiles.h"

#include "city/forms/player_form.h"
#include "city/level/city_controller.h"
#include "city/level/health_bar.h"
#include "city/powers/power_handler.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"

namespace {
constexpr float kBulletLife = 2;
constexpr float kHomingSpeed = 1;
constexpr int kFlinchDraws = 5;
}  // namespace

COMPONENT(Bullet, CityProjectile) { FIELDS(DamageTake, HitTag, ExplosionObject); }

void Bullet::onStart() { destroy(object(), kBulletLife); }

bool Bullet::strike(physics::Collider& struck) {
    // Returning false lets the bullet fly on through the player and strike something else.
    if (struck.hasTag("Player")) return false;
    if (city::isFairGame(struck)) city::hurt(struck.object(), static_cast<float>(DamageTake));
    city::spawnAt(ExplosionObject, object());
    return true;
}

COMPONENT(Bullet_Auto, Component) {}

COMPONENT(Bullet_Sdy, Component) { FIELDS(Destroy_Time, FireForce, Use_Tri, DammAge); }

void Bullet_Sdy::onEnable() {
    if (Use_Tri) sibling<physics::BoxCollider>()->setEnabled(true);
    // The push is given once, on enabling, along the way the object faces at that moment.
    sibling<physics::Body>()->addForce(object().forward() * FireForce);
    destroy(object(), Destroy_Time);
}

void Bullet_Sdy::onTriggerEnter(physics::Collider& other) {
    // A hit does not end it, so one shot can harm several targets on its way.
    if (Use_Tri && city::isFairGame(other)) city::hurt(other.object(), DammAge);
}

COMPONENT(EnemyBullet, CityProjectile) { FIELDS(Homing, Player, DamageTake, AutoDestroyTime, ExplosionObject, numHit); }

void EnemyBullet::onEnable() { Player = city::game().Main_Player; }

void EnemyBullet::onFrame() {
    if (!Homing) return;
    object().setPosition(math::moveTowards(object().position(), Player->position(), kHomingSpeed * timing::delta()));
    // moveTowards() stops exactly on its goal, so this exact comparison can succeed. From then on
    // the bullet no longer follows the player.
    Homing = object().position() != Player->position();
}

bool EnemyBullet::strike(physics::Collider& struck) {
    if (struck.hasTag("Player")) hitPlayer(struck.object());
    city::spawnAt(ExplosionObject, object());
    return true;
}

void EnemyBullet::hitPlayer(const Object& form) {
    // The upper bound is excluded, so this draws 1 to 5. The even draws, 2 and 4, allow a flinch:
    // two hits in five.
    numHit = rng::range(1, kFlinchDraws + 1);
    GPUIMN_HealthSystem::gpuimnew_hs->Health_Down();
    // The member Player hides the class of that name here, hence the leading colons.
    const Ref<::Player> player = form.get<::Player>();
    const Ref<myPowerHandler> powers = form.get<myPowerHandler>();
    // allow_Hit is off in rope mode, so the clip cannot break into a pull or a climb.
    const bool mayFlinch = player && player->HitEffect && powers && powers->allow_Hit;
    if (!mayFlinch || city::game().Main_Player->name() != "Spidy" || numHit % 2 != 0) return;
    form.get<anim::Animator>()->play("Hit_0");
    numHit = 0;
}

COMPONENT(GuidedMissile, CityProjectile) {
    FIELDS(missileSpeed, Acceleration, turnSpeed, Target, DestroyParticles, playerDestroyEffect, HitTag, DamageTake,
           missileActive, isTargetTracking, accelerateActiveTime, guideRotation);
    OPERATIONS(ActivateMissile);
}

void GuidedMissile::onEnable() {
    // Lets a missile that is enabled again strike again.
    CollissionHappened = false;
    // Until a target gives another heading, the missile keeps its own.
    guideRotation = object().rotation();
}

void GuidedMissile::ActivateMissile() {
    missileActive = isTargetTracking = true;
    accelerateActiveTime = timing::now();
}

void GuidedMissile::launch(const Ref<Object>& target, const std::string& hitTag, int damage, float lifetime) {
    Target = target;
    HitTag = hitTag;
    DamageTake = damage;
    ActivateMissile();
    destroy(this, lifetime);
}

void GuidedMissile::onFrame() {
    Object& missile = object();
    // Speed and flight do not wait for ActivateMissile(), but steering does. From a speed of 20
    // with an Acceleration of 10, it flies at 25 after half a second.
    missileSpeed += Acceleration * timing::delta();
    sibling<physics::Body>()->velocity = missile.forward() * missileSpeed;
    if (!isTargetTracking) return;
    missile.setRotation(math::rotateTowards(missile.rotation(), guideRotation, turnSpeed * timing::delta()));
    // The heading found here is used in the next frame. If the target is gone, the missile goes on
    // turning towards the last one.
    if (Target) guideRotation = math::lookRotation(Target->position() - missile.position(), missile.up());
}

bool GuidedMissile::strike(physics::Collider& struck) {
    const bool onTarget = struck.hasTag(HitTag);
    // hurt() is false for an object with neither kind of health, so such a hit shows no
    // DestroyParticles.
    if ((onTarget || struck.hasTag("Car")) && city::hurt(struck.object(), static_cast<float>(DamageTake))) {
        city::spawnAt(DestroyParticles, object());
    }
    // A player's form takes its damage here, separately from hurt(), and is sought among the
    // parents because the collider may sit on a limb.
    if (const Ref<Player> form = onTarget ? struck.object().getInParents<Player>() : nullptr) {
        form->DamagePlayer(DamageTake);
        city::spawnAt(playerDestroyEffect, object());
    }
    return true;
}
