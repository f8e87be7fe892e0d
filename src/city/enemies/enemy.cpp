/*
 * Runs an enemy from the moment it is shown until it leaves, whether it walks, flies or drives.
 * onEnable picks its target and sets its timers, and onFrame then fires by the rule for its kind,
 * with delayTime shared between them. Damage comes in through TakeHealth, which hands a lethal hit
 * to die for the score, the effects and the exit. An enemy that is hidden instead of destroyed can
 * be shown again, and onEnable then undoes the death.
 */
#include "city/enemies/enemy.h"

#include "city/enemies/spawner.h"
#include "city/enemies/steering.h"
#include "city/level/city_controller.h"
#include "city/weapons/projectiles.h"
#include "platform/audio/sound.h"
#include "platform/kits/traffic/traffic.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "shell/helpers/switches.h"

namespace {
// Seconds between two calls of Find_Player.
constexpr float kWatchPeriod = 1;
// The most fire points that one volley uses.
constexpr int kGuns = 2;
}  // namespace

COMPONENT(Enemy, Component) {
    FIELDS(isTraffic, isEnemyCar, isRobot, isHelicopter, Car, isShootingEnemy, itsMissile, TTrl, Gray, Helping,
           DestroyOnDead, DestroyOnMissileTarget, Player, trafficManager);
    FIELDS(allowDistance, DisT, StaRT, max_Distance, my_Distance, myTime, myTime_OnOff, maxDistanceLimit);
    FIELDS(gpmNew, espa, aICharacter, flyingEnemy, Vehiclecomponent);
    FIELDS(Health, my_health, isDead, DeadObject, DestroyParticles, MissileTarget, DestroySound);
    FIELDS(GunObject, Bullet, FirePoints, FireDirection, MuzzleParticles, BulletDisperse, FireDelay, FireForce,
           AutoDestroyTime, Damage, AIVehicleShootingDistance, COBSTC, isShootingTrafficCar, delayTime);
    FIELDS(TargetCanvas, doLookAtCamera, activeCamera, meshRenderer, inCameraView);
    OPERATIONS(TakeHealth, AddScore, score, TargetIcon, ShootAtPlayer);
}

void Enemy::onCreate() {
    // A manager among the parents comes before the first one in the scene.
    if (isInTraffic() && !trafficManager) trafficManager = object().getInParents<kits::Traffic>();
    if (isInTraffic() && !trafficManager) trafficManager = scenes::findFirst<kits::Traffic>();
    aICharacter = sibling<AICharacterControlnew>();
    flyingEnemy = sibling<FlyingEnemyAI>();
    if (!isEnemyCar) hide(GunObject);
    // Without a full health of its own, the enemy takes its starting Health as full.
    if (my_health <= 0) my_health = Health;
}

void Enemy::onEnable() {
    gpmNew = GamePlayUIManagernew::gpuim_new;
    espa = EnemiesSpawner::Instance;
    if (!Vehiclecomponent) Vehiclecomponent = object().getInParents<kits::TrafficCar>();
    if (Car) Player = gpmNew->Spidy;
    if (isHelicopter) Player = espa->Player;
    // The first shot comes one FireDelay after the enemy appears, not in its first frame.
    delayTime = timing::now() + FireDelay;
    if (isEnemyCar) {
        // Drawn anew at each showing, so a pooled car may come back armed or unarmed.
        isShootingTrafficCar = rng::value() < COBSTC;
        setShown(GunObject, isShootingTrafficCar);
    }
    // A pooled enemy that died comes back whole, not with the health that it had before the lethal hit.
    if (isDead) Health = my_health;
    isDead = false;
    callRepeating(static_cast<float>(myTime), kWatchPeriod, &Enemy::Find_Player);
}

void Enemy::Find_Player() { DisT = StaRT = true; }

void Enemy::onDisable() {
    inCameraView = false;
    if (Helping) city::spawnAt(DestroyParticles, object());
    cancelAllCalls();
    DisT = true;
}

// The first rule that holds fires, and both fire methods push delayTime forward, so at most one
// volley leaves in a frame. The walker and the flight only report that they are in position; an
// armed car checks the distance itself, and holds its fire while the player is not in a ground
// form.
void Enemy::onFrame() {
    if (!Player || timing::now() <= delayTime) return;
    if (isShootingEnemy && aICharacter->PlayerInRange) {
        fireBullets();
    } else if (itsMissile && flyingEnemy->reachedTarget) {
        fireMissile();
    } else if (isShootingTrafficCar && gpmNew->isGroundForm() && distanceToTarget() <= AIVehicleShootingDistance) {
        ShootAtPlayer();
        fireBullets();
    }
}

void Enemy::ShootAtPlayer() { GunObject->lookAt(Player->position()); }

void Enemy::fireBullets() {
    delayTime = timing::now() + FireDelay;
    const auto stray = [this] { return rng::range(-BulletDisperse, BulletDisperse); };
    // The stray is drawn once for each volley, so its bullets fly parallel. With BulletDisperse at
    // 10, each axis is off by up to 10 degrees either way.
    const Quat aim = math::euler(FireDirection->eulerAngles() + Vec3{stray(), stray(), stray()});
    for (int i = 0; i < std::min(kGuns, FirePoints.count()); ++i) {
        const Vec3 muzzle = FirePoints[i]->position();
        const Ref<Object> shot = spawn(Bullet, muzzle, aim);
        if (MuzzleParticles) spawn(MuzzleParticles, muzzle, FireDirection->rotation());
        shot->get<physics::Body>()->addForce(shot->forward() * FireForce);
        shot->get<EnemyBullet>()->DamageTake = Damage;
        destroy(shot, AutoDestroyTime);
    }
}

void Enemy::fireMissile() {
    delayTime = timing::now() + FireDelay;
    const Ref<Object> missile = spawn(Bullet, FirePoints[0]->position(), FireDirection->rotation());
    missile->get<GuidedMissile>()->launch(Player, "Player", Damage, AutoDestroyTime);
    // A missile costs its shooter as much health as Damage. With Health 30 and Damage 10, two
    // shots leave 20 and then 10, and the third is lethal because 10 is not less than 10.
    TakeHealth(static_cast<float>(Damage));
}

void Enemy::onPhysicsStep() {
    if (!allowDistance || !DisT || !StaRT || !Player) return;
    my_Distance = distanceToTarget();
    // At exactly max_Distance it already leaves.
    if (my_Distance < max_Distance) return;
    DisT = false;
    leaveTraffic();
}

void Enemy::onLateFrame() {
    inCameraView = meshRenderer && meshRenderer->isVisible();
    if (const auto camera = doLookAtCamera ? render::Camera::main() : nullptr) {
        TargetCanvas->lookAt(camera->object().position());
    }
    // Hiding is not dying: isDead stays false, so a damaged enemy comes back with the health it
    // had left.
    if (!isInTraffic() && Player && distanceToTarget() > maxDistanceLimit) hide(object());
}

void Enemy::leaveTraffic() {
    hide(object());
    if (const Ref<Object> parent = object().parent()) object().setPoseOf(*parent);
    // This must follow the hiding, because onDisable cancels pending calls and would drop this one
    // too.
    callAfter(static_cast<float>(myTime_OnOff), &Enemy::On_This);
}

void Enemy::On_This() {
    if (trafficManager && Vehiclecomponent) trafficManager->RemoveVehicle(Vehiclecomponent->index);
}

// Damage equal to Health is lethal: 30 against 30 kills, 29 leaves 1. Further lethal hits do
// nothing until onEnable clears isDead.
void Enemy::TakeHealth(float damage) {
    if (damage < Health) {
        Health -= damage;
    } else if (!isDead) {
        die();
    }
}

// The score comes before isDead is set, since AddScore pays nothing for a dead enemy. A kill also
// puts off the next spawn. A destroyed enemy returns early, so the praise text appears only for
// one that stays in the scene.
void Enemy::die() {
    score();
    isDead = true;
    if (espa) espa->ResetSpawnTime();
    city::spawnAt(DeadObject, object());
    city::spawnAt(DestroyParticles, DestroyOnMissileTarget || !MissileTarget ? object() : *MissileTarget);
    gpmNew->PlayAudioClip(DestroySound);
    if (DestroyOnDead) return destroy(object());
    if (!Gray) {
        hide(object());
    } else if (isInTraffic()) {
        leaveTraffic();
    }
    On_T();
}

void Enemy::score() {
    if (!TTrl) AddScore();
}

// The position of the first flag that is set is the kind: a robot alone gives 2, while an enemy
// car that is also marked as a robot gives 1.
void Enemy::AddScore() {
    if (isDead) return;
    // In the order of `Kill`; with none of them set the kind is one that pays nothing.
    const List<bool> kinds{isTraffic, isEnemyCar, isRobot, isHelicopter};
    gpmNew->Update_Score(kinds.indexOf(true));
    gpmNew->UpdateScore();
}

// Finds the text by name once and keeps it. Coming after the hiding in die, the call to Off_T is
// not cancelled by onDisable. Without a tXt_Rndm no call is made to hide the text again.
void Enemy::On_T() {
    if (!text) text = scenes::find("tXt");
    if (!text) return;
    restart(text->child(0));
    if (tXt_Rndm::tXt) callAfter(tXt_Rndm::tXt->timer, &Enemy::Off_T);
}

void Enemy::Off_T() { hide(text->child(0)); }

// Returning early without a canvas also leaves doLookAtCamera alone, which matters because
// onLateFrame uses the canvas unchecked while that flag is set.
void Enemy::TargetIcon(bool shown) {
    if (!TargetCanvas) return;
    setShown(TargetCanvas, shown);
    doLookAtCamera = shown;
    if (shown) activeCamera = render::Camera::main();
}

COMPONENT(EnemyDamage, Component) {
    FIELDS(Health, DeadObject, DestroyParticles, DestroyOnDead);
    OPERATIONS(TakeHealth);
}

void EnemyDamage::TakeHealth(float damage) {
    if (damage < Health) {
        Health -= damage;
        return;
    }
    city::spawnAt(DestroyParticles, object());
    // A destroyed target leaves just the particles; DeadObject appears for one that is hidden.
    if (DestroyOnDead) return destroy(object());
    city::spawnAt(DeadObject, object());
    hide(object());
}
