#pragma once

#include "fight/fighters/damage.h"
#include "platform/physics/listeners.h"

namespace anim {
class Animator;
}
namespace render {
class Particles;
}

/// A crate or a barrel that breaks at a blow and may leave an item.
class BreakableObject : public Component, public fight::Damagable {
public:
    std::string hitSFX;
    Ref<Object> destroyedGO;  ///< Its pieces.
    bool orientToImpactDir = false;
    Ref<Object> spawnItem;
    float spawnChance = 100;  ///< Percent.
    bool destroyOnHit = false;

    void Hit(const fight::Attack& d) override;

private:
    void onStart() override { object().setLayer(layers::index("DestroyableObject")); }

    DESCRIBED(BreakableObject);
};

/// Rocks and slides away when it is hit.
class TrainingDummy : public Component, public fight::Damagable {
public:
    std::string HitSound;
    List<Ref<render::Particles>> Particles;
    Ref<anim::Animator> animator;
    Vec3 addForce;  ///< The velocity for the next physics step.

    void Hit(const fight::Attack& d) override;

private:
    void onStart() override;
    void onPhysicsStep() override;

    DESCRIBED(TrainingDummy);
};

/// Destroys whatever enters it, and can restart the scene.
class KillBox : public Component, public physics::ContactListener {
public:
    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

private:
    void onTriggerEnter(physics::Collider& other) override;
    static Routine restartScene();

    DESCRIBED(KillBox);
};

/// Enemies that come in through it cannot be hit, until a second after they have left it. One that stays in it, as a
/// gunner may to shoot from there, comes back into reach a few seconds after it came in.
class EnemyLayerChanger : public Component, public physics::ContactListener {
public:
    static constexpr float kLongestShelter = 3;  ///< Seconds.

    List<Ref<Object>> Obj;  ///< Those that have left.

    void EnemyLayerSet();

private:
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;
    Routine bringBack(Ref<Object> enemy) const;

    DESCRIBED(EnemyLayerChanger);
};

/// Moves a floor tile on when something enters.
class TilingFloorTrigger : public Component, public physics::ContactListener {
public:
    Ref<Object> ObjectToMove;
    float MoveOffset = 0;
    int MoveDirection = 0;

private:
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(TilingFloorTrigger);
};

/// Puts the chosen character, or a default one, at its own place.
class PlayerSpawnPoint : public Component {
public:
    Ref<Object> defaultPlayerPrefab;

private:
    void onCreate() override;

    DESCRIBED(PlayerSpawnPoint);
};

/// A round shadow on the ground under a bone, which shrinks as the bone rises.
class SimpleBlobShadow : public Component {
public:
    Ref<Object> FollowBone;
    float rayDist = 10;
    LayerMask GroundLayerMask;
    float Yoffset = 0;
    float BlobShadowSize = 1;
    float DistanceScale = 2;  ///< The height at which it has half its size.
    bool followTerrainRotation = false;

private:
    void onFrame() override;

    DESCRIBED(SimpleBlobShadow);
};
