#pragma once

#include "platform/core/component.h"

namespace anim {
class Animator;
}
namespace audio {
class Source;
}
namespace kits {
class FighterBrain;
class FighterControl;
class HeadTracker;
class MeleeWeapon;
class ShooterWeapon;
}  // namespace kits
namespace nav {
class Agent;
}
namespace physics {
class Body;
class CapsuleCollider;
}  // namespace physics
class AICharacterControl;
class DestroyGameObject;
class KRV_AI_Enemy;
class ThirdPersonCharacter;

/// The components with which a person walks about.
struct AI_KRV {
    bool _KRV_Ctrl = false;  ///< They are in control.
    Ref<anim::Animator> m_Animator;
    Ref<physics::Body> m_Rigidbody;
    Ref<physics::CapsuleCollider> m_CapsuleCollider;
    Ref<nav::Agent> m_NavMeshAgent;
    Ref<AICharacterControl> m_AICharacterControl;
    Ref<ThirdPersonCharacter> m_ThirdPersonCharacter;
    Ref<DestroyGameObject> m_DestroyGameObject;
    Ref<KRV_AI_Enemy> m_KRV_AI_Enemy;
    Ref<audio::Source> m_AudioSource;

    void takeFrom(const Object& person);
};

/// The components with which a person fights hand to hand.
struct MeleeSet {
    Ref<kits::FighterBrain> m_vFSMBehaviourController;
    Ref<kits::MeleeWeapon> m_vMeleeManager;
    Ref<kits::HeadTracker> m_vAIHeadtrack;
    Ref<kits::FighterControl> m_vControlAIMelee;

    void takeFrom(const Object& person);
    void enable() const;
};

/// The components with which a person shoots.
struct ShooterSet {
    Ref<kits::FighterBrain> m_vFSMBehaviourController;
    Ref<kits::ShooterWeapon> m_vAIShooterManager;
    Ref<kits::HeadTracker> m_vAIHeadtrack;
    Ref<kits::FighterControl> m_vControlAIShooter;

    void takeFrom(const Object& person);
    void enable() const;
};

// A set for each way of fighting, with a flag that says it is in control.

/// A fist fighter's set.
struct AI_Pkg_Fight : MeleeSet {
    bool _Pkg_Ctrl_Fight = false;
};

/// A swordsman's set.
struct AI_Pkg_Sword : MeleeSet {
    bool _Pkg_Ctrl_Sword = false;
    Ref<Component> m_vSimpleHolder;  ///< Has no effect.
};

/// The set of a person with a pistol.
struct AI_Pkg_Pistol : ShooterSet {
    bool _Pkg_Ctrl_Pistol = false;
};

/// A gunman's set.
struct AI_Pkg_Shoot : ShooterSet {
    bool _Pkg_Ctrl_Shoot = false;
};

/// A boss's set.
struct AI_Pkg_Boss : ShooterSet {
    bool _Pkg_Ctrl_Boss = false;
};

/// An armed police officer's set.
struct AI_Pkg_PoliceShoot : ShooterSet {
    bool _Pkg_Ctrl_PoliceShoot = false;
};

/// All the sets of one person. Only those of its kind are filled.
struct AI_KRV_Pkg {
    AI_KRV _KRV;
    AI_Pkg_Fight _Pkg_Fight;
    AI_Pkg_Sword _Pkg_Sword;
    AI_Pkg_Pistol _Pkg_Pistol;
    AI_Pkg_Shoot _Pkg_Shoot;
    AI_Pkg_Boss _Pkg_Boss;
};
