#pragma once

#include "platform/core/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The advert service's own waiting panel: fills a bar while a rewarded advert loads, then shows it or says why not.
class Reward_Video_Loading : public Component {
public:
    /// Seconds to fill the bar once there is nothing more to wait for.
    static constexpr float kQuickFill = 0.5f;
    static constexpr float kSlowFill = 8;

    static inline Ref<Reward_Video_Loading> ins;
    static inline ClassWide<bool> ShowMRECAfterVideo;

    Ref<ui::Image> Bar;
    float Loading_Time = kSlowFill;  ///< Real seconds to fill the bar.
    bool check = false;              ///< Finished.
    int rewardnumber = 0;            ///< 0 selects the health message.
    Ref<Object> MessagePanel;
    Ref<ui::Text> Notification;

    void GiveReward();

private:
    void onEnable() override;
    void onFrame() override;
    void notify(const char* message);

    DESCRIBED(Reward_Video_Loading);
};
