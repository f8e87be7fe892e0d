#pragma once

#include "platform/core/component.h"

class FormSwitch;
class GamePlayUIManagernew;

/// A level's one-button lesson: it opens the cycle buttons learnt so far, and stops time until its own is pressed.
class GPM_LW : public Component {
public:
    int Level = 0;
    bool Skip = false;   ///< The first level has no lesson.
    bool Test = false;   ///< Opens all the buttons and teaches nothing.
    float TimeR = 2;     ///< Seconds until time stops.
    float TimeT = 0.1f;  ///< Seconds from the press to the lesson's end.
    Ref<Object> T_Car, T_Tank, T_Dino, T_Makkdi, T_CarFly;
    Ref<Object> thIs;  ///< Its own object.
    Ref<GamePlayUIManagernew> gpuim_new;

    void Btn_Sg2Sf_Now();
    void Btn_S2C();
    void Btn_C2T();
    void Btn_T2D();
    void Btn_D2M();
    void Btn_M2Cf();
    void Btn_Cf2S();
    void off_this();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override { timing::setScale(1); }
    void _Stop() { timing::setScale(0); }
    void openButtons(int count);
    void answer(void (FormSwitch::*action)());

    DESCRIBED(GPM_LW);
};

/// Shows the lesson of the mode in play, Shoot's or Transform's, where the two differ.
class LessonOfMode : public Component {
public:
    Ref<Object> Shoot, Transform;

private:
    void onEnable() override;

    DESCRIBED(LessonOfMode);
};
