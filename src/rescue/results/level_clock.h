#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// The level's clock. It counts a rescue level down to its failure, and a stunt run up until `stop`.
/// Each enabling starts it afresh.
class TimerScript : public Component {
public:
    static inline Ref<TimerScript> instance;

    Ref<ui::Text> timerText;
    float timeCount = 0;
    int m = 0;  ///< The stored game, when it was last enabled.

    void countDownFrom(float seconds);
    /// Holds it at the time it shows.
    void stop();

private:
    void onEnable() override;
    void onDisable() override;
    /// One step down.
    void m12();
    /// One step up.
    void m3();

    bool countsDown_ = false;

    DESCRIBED(TimerScript);
};
