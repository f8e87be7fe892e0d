#pragma once

#include "fight/hero/combat.h"
#include "platform/ui/button.h"

/// The strong hero's four powers: a thrown rock, a heavy punch, a clap and a ground throw.
class HulkPowerFighting : public Component {
public:
    std::string PowersPref;            ///< The prefix of the powers' keys.
    List<Ref<ui::Button>> HulkPowers;  ///< By power number.
    Ref<PlayerCombat> State;

    float StoneBtnOffTime = 6;
    Ref<ui::Button> ThrowStoneBtn;
    Ref<Object> StoneInHand;
    Ref<Object> StoneToThrow;
    Ref<Object> StoneThPos;
    Ref<Object> OnGroundParticles;
    Ref<Object> OnGP_Pos;

    float PunchBtnOffTime = 6;
    Ref<ui::Button> PunchSingleBtn;
    Ref<Object> GreenEffectInBody;
    Ref<Object> OnGP_PunchEffect;
    Ref<Object> OnGP_PunchPos;
    Ref<Object> PunchDamageProvider;  ///< A template.
    Ref<Object> PunchThrPos;          ///< Has no effect.

    float ClapBtnOffTime = 6;
    Ref<ui::Button> ClapBtn;
    Ref<Object> ClapEffect;
    Ref<Object> ClapDamageProvider;

    float GThrowBtnOffTime = 6;
    Ref<ui::Button> GThrowBtn;
    Ref<Object> GThrowEffect;
    Ref<Object> GThrowDamageProvider;

    void ThrowStoneClick();
    void HeavyPunchClick();
    void ClapClick();
    void GThrowClick();
    void ConditionCheck() {}

    // The events of the powers' clips.
    void PickStone();
    void ThrowStone();
    void PG_EffectShow();
    void Clap_EffectShow();
    void GThrow_EffectShow();

    void IdleNow();

private:
    void onEnable() override;
    /// False when that power is under way already.
    bool begin(UNITSTATE state, const char* trigger, const Ref<ui::Button>& button, float coolDown);
    void charge(const Ref<Object>& effect);
    void finish();

    DESCRIBED(HulkPowerFighting);
};
