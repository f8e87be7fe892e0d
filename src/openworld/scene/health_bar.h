#pragma once

#include "platform/core/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui
class VN_Pannel;

/// The hero's health, kept as the fill of its bar, and the three refill offers around it: the alarm button at low
/// health, a timed panel, and the panel of the empty bar.
class VN_Health : public Component {
public:
    static inline Ref<VN_Health> vn_Health;

    Ref<VN_Pannel> vn_Pannel;
    Ref<Object> Reward;  ///< The waiting cover.

    Ref<ui::Image> Health;
    float _Current = 0;  ///< The fill as last read.
    float _Full = 0;     ///< The most that a pickup fills to.
    float _Down = 0;     ///< The loss of one hit.
    int _Max = 500;
    int _Mini = 500;
    List<Ref<ui::Image>> PH_Image;  ///< Further bars that mirror it.
    List<Ref<ui::Text>> PH_Text;    ///< Texts that show it as a percentage.

    bool Hiting = false;  ///< The bar is frozen.
    bool pasue = false;   ///< The count toward the timed offer stands.
    bool Fail = false;    ///< An empty bar also opens the fail panel.
    bool Fail_Once = false;

    bool _H30s_Skip = false;  ///< No timed offer.
    int _H30s_Start = 0;      ///< Seconds counted.
    int _H30s_Endt = 50;
    bool _H30s_Active = false;
    bool _H30s_Done = false;
    Ref<Object> _H30s_Pannel;

    float _H20p_Start = 0.3f;  ///< The alarm shows from this fill down to `_H20p_End`.
    int _H20p_End = 0;
    bool _H20p_Active = false;
    Ref<Object> _H20p_Button;

    int _H0p_Equal = 0;  ///< The fill that counts as empty.
    bool _H0p_Active = false;
    Ref<Object> _H0p_Pannel;

    Ref<Object> _Cong;  ///< The refill banner.
    int _cTime = 0;
    Ref<Object> _Gp_Loading;
    float _Gp_Timer = 0;  ///< Seconds from giving up to the restart.

    void Btn_Call_Health(float amount);
    void Health_Down();
    void Health_UpDate();
    void TimeR(bool frozen) { Hiting = frozen; }
    void Btn_Pause_Wala(bool paused) { pasue = paused; }
    /// Freeze and unfreeze the bar, and take the hero out of his enemies' sight and back.
    void Layer_D();
    void Layer_P();
    void _End();

    void Btn_20p_Get();
    void Btn_20p_Skip() {}
    void Btn_30Sec_Get();
    void Btn_30Sec_Skip();
    void Btn_0p_Get();
    void Btn_0p_Skip();

private:
    void onCreate() override { vn_Health = this; }
    void onEnable() override;
    void onPhysicsStep() override;

    void fillUp();
    void refresh();
    void setAlarm(bool on);
    void T_H30s();
    void openTimedPanel();
    void closeTimedPanel();
    void offerRefill();
    void waitAD_now();
    void grantRefill();
    void int_load();
    void restart();
    void Cong_Off() { hide(_Cong); }

    DESCRIBED(VN_Health);
};
