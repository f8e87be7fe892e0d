#pragma once

#include "platform/core/component.h"

class AICharacterControlnew;
class EnemiesSpawner;
class FlyingEnemyAI;
class GamePlayUIManagernew;

namespace audio {
class Sound;
}
namespace kits {
class Traffic;
class TrafficCar;
}  // namespace kits
namespace render {
class Camera;
class Renderer;
}  // namespace render

/// Anything that the player can destroy for points. It may shoot back, and leaves when the player is far away.
class Enemy : public Component {
public:
    // What it is. The first of these four that is set decides how a kill is counted.
    bool isTraffic = false, isEnemyCar = false, isRobot = false, isHelicopter = false;
    bool Car = false;                     ///< Its target is the hero.
    bool isShootingEnemy = false;         ///< It fires bullets when its walker is in range.
    bool itsMissile = false;              ///< It fires missiles when its flight has arrived.
    bool TTrl = false;                    ///< A kill pays nothing.
    bool Gray = false;                    ///< A dead one goes back to the traffic.
    bool Helping = false;                 ///< It also explodes when it is only hidden.
    bool DestroyOnDead = true;            ///< Otherwise it is hidden, to be used again.
    bool DestroyOnMissileTarget = false;  ///< It explodes at its origin instead of at `MissileTarget`.
    Ref<Object> Player;                   ///< Its target.

    // What it works with; found when it is created or shown.
    Ref<GamePlayUIManagernew> gpmNew;
    Ref<EnemiesSpawner> espa;
    Ref<AICharacterControlnew> aICharacter;
    Ref<FlyingEnemyAI> flyingEnemy;
    Ref<kits::Traffic> trafficManager;
    Ref<kits::TrafficCar> Vehiclecomponent;

    // Leaving.
    bool allowDistance = false;  ///< It goes back to the traffic at `max_Distance`.
    bool DisT = false;           ///< That distance is watched while this and `StaRT` are set.
    bool StaRT = false;
    float max_Distance = 0;
    float my_Distance = 0;
    int myTime = 0;               ///< Seconds until the watch begins.
    int myTime_OnOff = 0;         ///< Seconds from leaving until the traffic has it back.
    float maxDistanceLimit = 80;  ///< Beyond this a robot or a helicopter hides.

    // Dying.
    float Health = 0;     ///< A lethal hit leaves it as it was.
    float my_health = 0;  ///< Its full health, which it has again when it comes back after a death.
    bool isDead = false;
    Ref<Object> DeadObject, DestroyParticles;
    Ref<Object> MissileTarget;
    Shared<audio::Sound> DestroySound;

    // Shooting.
    Ref<Object> GunObject;
    Ref<Object> Bullet;  ///< A bullet or a missile.
    List<Ref<Object>> FirePoints;
    Ref<Object> FireDirection;
    Ref<Object> MuzzleParticles;
    float BulletDisperse = 10;  ///< Degrees.
    float FireDelay = 0, FireForce = 0, AutoDestroyTime = 0;
    int Damage = 0;
    float AIVehicleShootingDistance = 0;
    float COBSTC = 0.25f;  ///< The chance that an enemy car is armed.
    bool isShootingTrafficCar = false;
    float delayTime = 0;  ///< The earliest time of the next shot.

    // The target icon.
    Ref<Object> TargetCanvas;
    bool doLookAtCamera = false;
    Ref<render::Camera> activeCamera;  ///< The main camera when the icon was last shown.
    Ref<render::Renderer> meshRenderer;
    bool inCameraView = false;

    void TakeHealth(float damage);
    /// Pays its kill.
    void AddScore();
    /// The same, if it is worth anything.
    void score();
    void TargetIcon(bool shown);
    void ShootAtPlayer();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    float distanceToTarget() const { return math::distance(object().position(), Player->position()); }
    bool isInTraffic() const { return isTraffic || isEnemyCar; }
    void Find_Player();
    void fireBullets();
    void fireMissile();
    void die();
    void leaveTraffic();
    void On_This();
    void On_T();
    void Off_T();

    Ref<Object> text;  ///< Its first child praises a kill.
    DESCRIBED(Enemy);
};

/// A target that only takes damage.
class EnemyDamage : public Component {
public:
    float Health = 200;
    Ref<Object> DeadObject, DestroyParticles;
    bool DestroyOnDead = true;

    void TakeHealth(float damage);

    DESCRIBED(EnemyDamage);
};
