#pragma once

#include "ads/offers/refillable_health.h"

class VN_Pannel;

/// The open world hero's health, which pickups also restore. Its waiting cover is that of the scene's controller.
class VN_Health : public RefillableHealth {
public:
    static inline Ref<VN_Health> vn_Health;

    Ref<VN_Pannel> vn_Pannel;
    float _Full = 0;      ///< The most that a pickup fills to.
    bool Hiting = false;  ///< The bar is frozen.
    bool Fail = false;    ///< An empty bar also opens the fail panel.
    bool Fail_Once = false;
    Ref<Object> _Gp_Loading;
    float _Gp_Timer = 0;  ///< Seconds from giving up to the restart.

    void Btn_Call_Health(float amount);
    void Health_UpDate();
    void TimeR(bool frozen) { Hiting = frozen; }
    /// Freeze and unfreeze the bar, and take the hero out of his enemies' sight and back.
    void Layer_D();
    void Layer_P();
    void Btn_0p_Skip();

private:
    void onCreate() override { vn_Health = this; }
    void onEnable() override;
    void onPhysicsStep() override;

    bool isFrozen() const override { return Hiting; }
    void freeze() override { Layer_D(); }
    void resumePlay() override { Layer_P(); }
    void ReSet() override;
    float interstitialReload() const override;

    void restart();

    DESCRIBED(VN_Health);
};
