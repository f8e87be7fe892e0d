#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// A coin on the way. It adds to the level's coins, which the win panel pays.
class coincollection : public Component, public physics::ContactListener {
public:
    bool Ramp = false;  ///< It comes back after it was picked up.
    Ref<Object> Par;    ///< The effect, copied at each pick-up.
    Ref<Object> Main;   ///< The coin's holder; its second child is the coin's glow.
    Ref<Object> prt;    ///< The last copy of the effect.
    int x = 1;          ///< What it is worth.

private:
    void onCreate() override { hide(Par); }
    void onDestroy() override { destroy(Main); }
    void onTriggerEnter(physics::Collider& other) override;
    void wait();
    /// Brings a ramp coin back.
    void Ramp_Wali();
    void setPresent(bool present);

    DESCRIBED(coincollection);
};

/// Lets an animation end a coin's effect.
class CoinPart : public Component {
public:
    static inline Ref<CoinPart> insT;

    Ref<Object> Par;
    Ref<Object> Obj;

    void Obj_Dest() { hide(object()); }
    void End() { destroy(Obj); }

private:
    void onCreate() override;

    DESCRIBED(CoinPart);
};
