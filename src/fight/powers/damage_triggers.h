#pragma once

#include "fight/fighters/damage.h"
#include "platform/physics/body.h"
#include "platform/physics/listeners.h"

class EnemyAI;

/// A trigger that strikes in its own name.
class DamageTrigger : public Component, public physics::ContactListener {
public:
    fight::Attack damage;

protected:
    /// Tells whether the other can be struck.
    bool strike(const physics::Collider& other);

    DESCRIBED(DamageTrigger);
};

/// A thrown rock or a web shot, driven forward until it meets an enemy.
class Throwstone : public DamageTrigger {
public:
    bool stop = false;      ///< It neither flies nor goes.
    bool WebShoot = false;  ///< It ties the enemy up.
    Ref<physics::Body> StoneRig;
    float ForceMultiply = 5000;  ///< Added in each frame.

private:
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Throwstone);
};

/// Strikes the first enemy that enters after each showing.
class EDamageProvider : public DamageTrigger {
public:
    bool once = false;        ///< It has met its enemy.
    bool Unconcious = false;  ///< Has no effect.

private:
    void onEnable() override { once = false; }
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(EDamageProvider);
};

/// Strikes a hero who enters.
class PDamagrTPalyer : public DamageTrigger {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(PDamagrTPalyer);
};

/// The net round an enemy, which frees it after a while.
class NetMeshOff : public Component {
public:
    float OffTime = 5;
    Ref<EnemyAI> EAI;

    void MeshOff();

private:
    void onEnable() override { callAfter(OffTime, &NetMeshOff::MeshOff); }
    void onDisable() override { cancelCalls(&NetMeshOff::MeshOff); }

    DESCRIBED(NetMeshOff);
};
