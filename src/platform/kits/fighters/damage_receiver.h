#pragma once

#include "platform/core/component.h"

namespace kits {

/// One blow, as a `DamageReceiver` takes it.
struct Damage {
    float amount = 0;
    Ref<Object> sender;
    Ref<Object> receiver;
    Vec3 hitPosition;
    Vec3 force;
    bool hitReaction = true;  ///< Whether the receiver flinches.
    int reactionId = 0;
    int recoilId = 0;
    DESCRIBED_DATA(Damage);
};

/// Makes a person flinch: sets the animator's trigger "Hit" and staggers the `FighterBrain`. Health is the game's.
class DamageReceiver : public Component {
public:
    float flinchTime = 0.5f;

    void takeDamage(const Damage& damage);
    DESCRIBED(DamageReceiver);
};

}  // namespace kits
