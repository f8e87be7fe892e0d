#pragma once

#include "platform/audio/source.h"
#include "platform/ui/text.h"

/// Each time it is shown, coins pop up one after another and fly to the middle of their pile.
class CoinReward : public Component {
public:
    static inline Ref<CoinReward> CoinRewardInstance;

    Ref<Object> pileOfCoins;  ///< Its children are the coins.
    Ref<ui::Text> counter;    ///< The first child of its parent pulses as they arrive.
    List<Ref<Object>> initialPos;
    List<Quat> initialRotation;
    int coinsAmount = 0;
    Ref<audio::Source> CoinSound;

private:
    void onEnable() override;
    void launch(int index);
    Routine count();
    Routine chime();

    DESCRIBED(CoinReward);
};
