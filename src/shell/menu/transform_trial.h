#pragma once

#include "platform/core/component.h"

/// The try-this panel that jumps straight into the Transform mode.
class Code_TryThis : public Component {
public:
    bool Main = false;  ///< This one opens and closes the panel when enabled.
    bool Fly = false;   ///< Trying chooses the highest unlocked Transform level.
    int Level = 0;
    bool Bg_TryThis_Active = false;  ///< The panel is offered at all.
    Ref<Object> Bg_TryThis_Pannel;   ///< Its animator is its closing animation.
    Ref<Object> Bg_TryThis_Load;     ///< Opens the game.
    bool Bg_Auto = false;            ///< Close after `Bg_TryThis_Timer` seconds.
    float Bg_TryThis_Timer = 0;

    void Btn_TryThis_Now();
    void Btn_TryThis_Skip() { _tt_Off(); }

private:
    void onEnable() override;
    void _tt_Off();
    void _off() { hide(Bg_TryThis_Pannel); }

    DESCRIBED(Code_TryThis);
};

/// Loads the city record, and with `Test` starts the city scene at a chosen level.
class Test_GP : public Component {
public:
    bool Shooting = false;
    bool Trasformer = false;
    bool Test = false;
    int Level = 0;

private:
    void onCreate() override;

    DESCRIBED(Test_GP);
};
