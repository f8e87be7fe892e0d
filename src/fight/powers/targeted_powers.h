#pragma once

#include "fight/hero/combat.h"
#include "platform/ui/button.h"

/// What the spider and the sword hero's powers share: choosing an enemy, turning to it, and dashing there.
class TargetedPowers : public Component {
public:
    Ref<PlayerCombat> State;
    float PowersOnTime = 2;      ///< Seconds until the buttons can be pressed again.
    Ref<Object> PlayerInsideDP;  ///< The damage trigger of the blow that ends a dash.
    Ref<Object> dummyObj;        ///< Marks where a dash or a pull ends.
    bool AgainClick = false;     ///< The press is still held.
    bool OnBack = false;         ///< The hero had to turn about.
    Ref<Object> NearEnemy;
    float MinDistance = 0;

    /// Chooses the nearest enemy that stands in view, and tells whether there is one.
    bool NearbyEnemyDown_Custom();
    void DamageProvider() { show(PlayerInsideDP); }
    void PowersInteractible() { setButtonsLive(true); }
    /// Ends the power.
    virtual void IdleNow() = 0;

protected:
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kRecovery = 0.1f;
    static constexpr float kArmsLength = 0.75f;
    // Places in the hero's list of cool-downs.
    static constexpr int kFirstPower = 1;
    static constexpr int kSecondPower = 2;

    virtual List<Ref<ui::Button>> buttons() const = 0;

    void setButtonsLive(bool live) const;
    void face(const Object& enemy);
    void trigger(const char* name) const;
    /// Puts the hero into a power's state, out of the enemies' reach.
    void enter(UNITSTATE state) const;
    /// Brings the hero back into reach, and to rest if it is still in the power's state.
    void leave(bool inPowerState) const;
    void startCoolDown(int power) { startRoutine(State->PowerClickFiller(power)); }
    /// Plays the ranged attack, unless the hero is down or already in `state`; tells whether it did.
    bool shoot(UNITSTATE state);
    /// The point `along` metres from `anchor` toward the chosen enemy, which it also marks.
    Vec3 markPointNear(const Object& anchor, float along) const;
    Routine dashToEnemy();

    DESCRIBED(TargetedPowers);
};
