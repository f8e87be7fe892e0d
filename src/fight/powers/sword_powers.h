#pragma once

#include "fight/powers/targeted_powers.h"

/// The sword hero's powers: a dash that ends in a cut, a rising and falling blow, and a thrown wave.
class DeadXPowerHandler : public TargetedPowers {
public:
    Ref<ui::Button> PReachBtn;
    Ref<ui::Button> SwordHighBtn;
    Ref<ui::Button> SwordLowBtn;
    Ref<Object> HighSwordDPrUp;   ///< The damage trigger of the rising blow.
    Ref<Object> HighSwordDPdown;  ///< That of the falling one.
    bool PReach = false;          ///< A dash is under way.

    // These have no effect.
    bool PReachUp = false;
    bool SwordHighCheck = false;
    float SwordHighTime = kHoldSeconds;
    bool SwordHighUnlocked = false;

    void OnReachAttackClick();
    void HighSwordCall() { startRoutine(highSword()); }
    /// Shows the damage trigger "Up", or the other.
    void DPSH(const std::string& name) { show(name == "Up" ? HighSwordDPrUp : HighSwordDPdown); }
    void WebShootClick() { shoot(UNITSTATE::SwordReach); }
    void IdleNow() override;

private:
    List<Ref<ui::Button>> buttons() const override { return {PReachBtn, SwordHighBtn, SwordLowBtn}; }
    void lockButtons();
    Routine dashAndCut();
    Routine highSword();

    DESCRIBED(DeadXPowerHandler);
};
