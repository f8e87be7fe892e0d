#pragma once

#include "platform/core/component.h"

/// Stores the four player settings and marks the current choice of each.
class Setting_Check : public Component {
public:
    // The markers: graphics, vibration, sound effects, music.
    Ref<Object> gLow;
    Ref<Object> gMid;
    Ref<Object> gHi;
    Ref<Object> Vi_On;
    Ref<Object> Vi_Off;
    Ref<Object> Vf_On;
    Ref<Object> Vf_Off;
    Ref<Object> M_On;
    Ref<Object> M_Off;

    void Set_G_Low() { setGraphics(0); }
    void Set_G_Mid() { setGraphics(1); }
    void Set_G_Hig() { setGraphics(2); }
    void Set_Vib_Off() { setVibration(0); }
    void Set_Vib_On() { setVibration(1); }
    void Set_Vfx_On() { setEffectsOff(0); }
    void Set_Vfx_Off() { setEffectsOff(1); }
    void Set_Music_On() { setMusicOff(0); }
    void Set_Music_Off() { setMusicOff(1); }
    void Vibrating();

private:
    void onCreate() override;
    void setGraphics(int value);
    void setVibration(int value);
    void setEffectsOff(int value);
    void setMusicOff(int value);

    DESCRIBED(Setting_Check);
};
