#pragma once

#include "ads/offers/rewarded_offer.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A hero's health, kept as the fill of its bar, and three offers of a refill: an alarm button at low health, a panel
/// that opens once after some seconds of play, and the panel of the empty bar.
class RefillableHealth : public RewardedOffer {
public:
    Ref<ui::Image> Health;
    List<Ref<ui::Image>> PH_Image;  ///< Show the same fill.
    List<Ref<ui::Text>> PH_Text;    ///< Show it as a percentage.
    float _Current = 0;             ///< The fill as last read.
    float _Down = 0;                ///< Lost at each hit.
    int _Mini = 500;
    int _Max = 500;
    Ref<Object> _Cong;  ///< Congratulates on a refill, for `_cTime` seconds.
    int _cTime = 0;

    // The timed offer.
    bool pasue = false;       ///< The count toward it stands still.
    bool _H30s_Skip = false;  ///< There is none.
    bool _H30s_Done = false;
    bool _H30s_Active = false;
    int _H30s_Start = 0;  ///< Seconds so far.
    int _H30s_Endt = 50;
    Ref<Object> _H30s_Pannel;

    // The alarm.
    bool _H20p_Active = false;
    Ref<Object> _H20p_Button;
    float _H20p_Start = 0.3f;  ///< It shows from this fill down to `_H20p_End`.
    int _H20p_End = 0;

    // The last chance.
    bool _H0p_Active = false;
    int _H0p_Equal = 0;  ///< The fill that counts as empty.
    Ref<Object> _H0p_Pannel;

    /// One hit.
    void Health_Down();
    void Btn_Pause_Wala(bool paused) { pasue = paused; }
    /// Closes all its panels.
    void _End();

    void Btn_20p_Get();
    /// Buttons may be bound to it; it has no effect.
    void Btn_20p_Skip() {}
    void Btn_30Sec_Get();
    void Btn_30Sec_Skip();
    void Btn_0p_Get();

    void waitAD_now() override;
    void Chk_Coins() override;

protected:
    /// Hits change nothing while the bar is frozen.
    virtual bool isFrozen() const = 0;
    /// Freezes the bar and takes the hero out of his enemies' sight.
    virtual void freeze() = 0;
    virtual void resumePlay() = 0;
    /// Unfreezes the bar and fills it.
    virtual void ReSet() = 0;
    /// Seconds from the interstitial of a skipped offer until the next is loaded.
    virtual float interstitialReload() const { return ads::kInterstitialReload; }
    virtual void openTimedPanel();

    /// Starts the count toward the timed offer.
    void startCounting();
    /// Brings the mirrors, the alarm and the last chance in line with the bar.
    void refresh();

private:
    void T_H30s();
    void closeTimedPanel();
    void setAlarm(bool on);
    void Cong_Off() { hide(_Cong); }

    DESCRIBED(RefillableHealth);
};
