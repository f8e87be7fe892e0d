#pragma once

#include "ads/offers/countdown_offer.h"
#include "ads/offers/refillable_health.h"
#include "platform/ui/image.h"

class GamePlayUIManagernew;

/// The health of all the forms. Its timed offer also stops the level's countdown.
class GPUIMN_HealthSystem : public RefillableHealth, public FreezableHealth {
public:
    static inline Ref<GPUIMN_HealthSystem> gpuimnew_hs;

    Ref<GamePlayUIManagernew> gpuim_new;
    bool Death = false;  ///< An empty bar opens the fail panel too.
    bool dnt = false;    ///< Frozen: hits change nothing.

    /// Two hits.
    void _S_Hp();
    void ReSet() override;
    void TimeR(bool frozen) override { dnt = frozen; }
    void AD_Timer(bool running);
    void Btn_0p_Skip();

private:
    void onCreate() override { gpuimnew_hs = this; }
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    bool isFrozen() const override { return dnt; }
    void freeze() override;
    void resumePlay() override;
    void openTimedPanel() override;

    DESCRIBED(GPUIMN_HealthSystem);
};
