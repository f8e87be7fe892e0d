/*
 * Fires one gun of a form. Each frame the gun checks whether it is usable, whether its delay has
 * passed and whether the flag of its kind is raised, and then spawns a shot by its kind. Missile
 * guns also look for a target each frame, which the next missile takes along. Pick-up guns work
 * until their time runs out.
 */
#include "city/weapons/weapon_system.h"

#include "city/enemies/enemy.h"
#include "city/enemies/spawner.h"
#include "city/forms/player_form.h"
#include "city/level/city_controller.h"
#include "city/weapons/projectiles.h"
#include "city/weapons/weapon_input.h"
#include "platform/physics/body.h"

COMPONENT(WeaponSystem, Component) {
    FIELDS(weaponTypes, player, playerTrans, Custom, FirePoints, Dino_FirePoint, FireDirection, FireDirection2,
           DoubleFire, currentFirePointIndex, GuidedMissileFirePoint, CanonFirePoint, CanonFireDirection, C_FP_Dino,
           C_FD_Dino, ShotgunFirePoint, ShotgunFireDirection);
    FIELDS(Bullet, FireEffectParticles, HitExplosionParticles, FireDelay, FireForce, AutoDestroyTime, Damage, HitTag,
           ShotSoundClip, audioSource, timeTrack);
    FIELDS(enemies, SpawnEnemies, shootAngle, isMissileMode, MissileTarget);
    FIELDS(isPickupWeapon, PickupWeaponDisableTime, PickupIndicator, isWeaponPicked, weaponDisableTime);
    OPERATIONS(EnableWeapon, UpdateTarget);
}

void WeaponSystem::onCreate() {
    playerTrans = object().root();
    // A player set beforehand is kept; otherwise the form's root is asked for one.
    if (!player) player = playerTrans->get<Player>();
    instance = this;
}

void WeaponSystem::onStart() {
    if (!isInMenu() && city::tutorialDone()) takeEnemies();
}

// Without a player the gun counts as being in play.
bool WeaponSystem::isInMenu() const { return player && player->isPlayerInMainMenu; }

// With no spawner the present list stays.
void WeaponSystem::takeEnemies() {
    if (EnemiesSpawner::Instance) enemies = EnemiesSpawner::Instance->AllEnemies;
}

void WeaponSystem::onFrame() {
    // The exchange clears the request as it reads it, so one request refills the list once.
    if (std::exchange(SpawnEnemies, false)) takeEnemies();
    const bool usable = !isPickupWeapon || isWeaponPicked;
    // This comes before the expiry check below, so a picked gun can still fire in the frame in
    // which its time ends.
    if (usable && timing::now() > timeTrack && isTriggerHeld()) fire();
    if (isWeaponPicked && timing::now() > weaponDisableTime) {
        isWeaponPicked = false;
        hide(PickupIndicator);
    }
    // Runs after the firing, so a missile flies at the target found in an earlier frame.
    if (isMissileMode && !isInMenu()) UpdateTarget();
}

bool WeaponSystem::isTriggerHeld() const {
    const CustomInput::Flags& held = *CustomInput::flags;
    // Must follow the order of `WeaponTypes`, which differs from that of the flags:
    // `GuidedMissile` is 1 and reads `guidedMissile`.
    const std::array byKind{held.machineFire, held.guidedMissile, held.laserFire, held.canonFire, held.Shotgunfire};
    return byKind.at(static_cast<int>(weaponTypes));
}

void WeaponSystem::fire() {
    // Counts from the present time, so late frames are not made up for: a delay of 0.25 allows at
    // most four shots a second.
    timeTrack = timing::now() + FireDelay;
    switch (weaponTypes) {
        case WeaponTypes::GuidedMissile:
            // Returns at once, because missiles have a single fire point and need no step to the
            // next one.
            return fireMissile();
        case WeaponTypes::MachineGun:
            fireFromPoints(DoubleFire);
            break;
        case WeaponTypes::LazerBullet:
            fireFromPoints(false);
            break;
        case WeaponTypes::TankCanon:
            fireShot(Custom ? C_FP_Dino : CanonFirePoint, Custom ? C_FD_Dino : CanonFireDirection);
            break;
        case WeaponTypes::Shotgun:
            fireShot(ShotgunFirePoint, ShotgunFireDirection);
            break;
    }
    ++currentFirePointIndex;
}

void WeaponSystem::fireFromPoints(bool allAtOnce) {
    const List<Ref<Object>>& points = Custom ? Dino_FirePoint : FirePoints;
    if (allAtOnce) {
        // The first point has its own direction; all the others share the second.
        for (int i = 0; i < points.count(); ++i) fireShot(points[i], i == 0 ? FireDirection : FireDirection2);
        return;
    }
    // `fire` raises the index without a limit and it wraps here: with two points it runs 0, 1,
    // then 2 becomes 0 again.
    if (!points.has(currentFirePointIndex)) currentFirePointIndex = 0;
    fireShot(points[currentFirePointIndex], FireDirection);
}

void WeaponSystem::fireShot(const Ref<Object>& point, const Ref<Object>& direction) {
    const Ref<Object> shot = spawn(Bullet, point->position(), direction->rotation());
    if (FireEffectParticles) spawn(FireEffectParticles, point->position(), direction->rotation(), point);
    playShotSound();

    // The field `Bullet` hides the class of that name, hence the leading colons. The spawned
    // object must carry this component.
    const Ref<::Bullet> bullet = shot->get<::Bullet>();
    bullet->HitTag = HitTag;
    bullet->ExplosionObject = HitExplosionParticles;
    bullet->DamageTake = Damage;
    // A shotgun's shot gets no push here; the others need a physics body to take it.
    if (weaponTypes != WeaponTypes::Shotgun) shot->get<physics::Body>()->addForce(shot->forward() * FireForce);
    destroy(shot, AutoDestroyTime);
}

void WeaponSystem::fireMissile() {
    const Ref<Object> missile = city::spawnAt(Bullet, *GuidedMissileFirePoint);
    city::spawnAt(FireEffectParticles, *GuidedMissileFirePoint);
    playShotSound();
    // The missile is not destroyed here: `AutoDestroyTime` serves as the length of its guidance.
    missile->get<GuidedMissile>()->launch(MissileTarget, HitTag, Damage, AutoDestroyTime);
}

void WeaponSystem::playShotSound() {
    if (audioSource) audioSource->playOneShot(ShotSoundClip);
}

// Takes the first active enemy far enough ahead, in list order and not by distance. Enemies before
// it in the list have their icon turned off, and those after it are not visited. If none
// qualifies, the target stays null.
void WeaponSystem::UpdateTarget() {
    MissileTarget = nullptr;
    const Vec3 forward = playerTrans->forward();
    for (const Ref<Enemy>& enemy : enemies) {
        if (!enemy || !enemy->object().active()) continue;
        // Measures along the form's forward direction from the gun, so sideways distance does not
        // count: an enemy 5 metres ahead and 20 to the side gives 5 and passes 0.9, while one
        // exactly abreast gives 0 and fails.
        const bool ahead = math::dot(forward, enemy->object().position() - object().position()) > shootAngle;
        enemy->TargetIcon(ahead);
        if (!ahead) continue;
        MissileTarget = enemy->MissileTarget;
        return;
    }
}

void WeaponSystem::EnableWeapon() {
    isWeaponPicked = true;
    // A second pick-up restarts the time instead of adding to what is left.
    weaponDisableTime = timing::now() + PickupWeaponDisableTime;
    show(PickupIndicator);
}
