#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace anim {
class Animator;
}
namespace nav {
class Agent;
}

namespace kits {

class Weapon;

/// The legs of a fighting person: runs with the `nav::Agent` of its object and faces its foe. It feeds the animator's
/// float "Forward" with its share of `runSpeed`.
class FighterControl : public Component {
public:
    float runSpeed = 4.5f;
    float turnSpeed = 540;  ///< Degrees a second.

    void runTo(Vec3 point);
    void halt();
    /// One frame's turn towards a point. True once it faces it.
    bool face(Vec3 point);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    Ref<nav::Agent> agent_;
    Ref<anim::Animator> animator_;
    float walkingSpeed_ = 0;  ///< The agent's own speed, given back on disabling.
    DESCRIBED(FighterControl);
};

/// The mind of a fighting person: finds a foe, runs to within reach of the enabled `Weapon` of its object, and attacks.
/// It needs a `FighterControl` there too.
class FighterBrain : public Component {
public:
    enum class State { Searching, Chasing, Attacking };

    LayerMask foes;  ///< The layers on which it looks for a collider to fight.
    float sight = 60;
    LayerMask walls = LayerMask::only(layers::kDefault);  ///< It attacks through none of these.
    State state = State::Searching;
    Ref<Object> target;

    /// Breaks off its attack and stands still for a while.
    void stagger(float seconds);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void think();
    Ref<Object> findFoe() const;
    Ref<Weapon> enabledWeapon() const;

    Ref<FighterControl> control_;
    Ref<Weapon> weapon_;
    float nextThought_ = 0;
    float staggeredUntil_ = 0;
    DESCRIBED(FighterBrain);
};

/// The middle of a person's chest, where blows and bullets are aimed.
Vec3 chestOf(const Object& person);

}  // namespace kits
