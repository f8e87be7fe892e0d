#pragma once

#include "platform/core/component.h"

// clang-format off
/// What a fighter is doing. The mixed-case values are those of the heroes' powers.
enum class UNITSTATE {
    IDLE, WALK, RUN, JUMPING, LAND, JUMPKICK, PUNCH, KICK, KICKCUMBO, ATTACK, DEFEND, HIT, DEATH, THROW, PICKUPITEM,
    KNOCKDOWN, KNOCKDOWNGROUNDED, GROUNDPUNCH, GROUNDKICK, GROUNDHIT, STANDUP, USEWEAPON, UPSKY, DODGE,
    GroundRock, GroundThrow, Clap, GroundHeavyPunch, GroundHeavyPunchSingle,
    WebReach, WebShoot, WebPull, WebCombo, Stun, SwordReach,
};
// clang-format on

/// A facing as the screen shows it. The camera looks along -z, so `Left` is toward increasing x.
enum class DIRECTION { Right = -1, Left = 1, Up = 2, Down = -2 };

/// Content writes a direction by its name; the general form cannot spell negative values.
template <>
struct Codec<DIRECTION> {
    static void read(DIRECTION& to, const Value& from);
    static Value write(DIRECTION from);
    static void copy(DIRECTION& to, DIRECTION from, Copier& /*copier*/) { to = from; }
};

namespace fight {

using States = List<UNITSTATE>;

constexpr bool isKnockedDown(UNITSTATE state) {
    return state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED;
}
constexpr bool isStrongPower(UNITSTATE state) {
    return state >= UNITSTATE::GroundRock && state <= UNITSTATE::GroundHeavyPunchSingle;
}
constexpr bool isWebPower(UNITSTATE state) { return state >= UNITSTATE::WebReach && state <= UNITSTATE::WebCombo; }

/// The facing as a factor along x.
constexpr float sign(DIRECTION direction) { return static_cast<float>(direction); }
constexpr DIRECTION opposite(DIRECTION direction) {
    return direction == DIRECTION::Right ? DIRECTION::Left : DIRECTION::Right;
}
/// The facing that a stick pushed sideways asks for.
constexpr DIRECTION ofStick(float x) { return x < 0 ? DIRECTION::Left : DIRECTION::Right; }
/// The facing in which one object looks at another.
DIRECTION towards(const Object& from, const Object& to);

}  // namespace fight

/// The single source of a hero's state.
class UnitState : public Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    void SetState(UNITSTATE state) { currentState = state; }

    DESCRIBED(UnitState);
};
