#pragma once

#include "progress/coin_text.h"

namespace render {
class Sky;
}

/// The shop of two environments, the first of them free.
class EnvSel : public Component {
public:
    std::string Back_Scene;
    std::string Next_Scene;
    List<Ref<Object>> Env_Seletor;  ///< The highlight of each environment.
    List<Ref<Object>> Env_Lock;
    List<int> prices;
    Ref<Object> Selectbtn;
    Ref<Object> LowCashText;
    Ref<Object> CarsBuy;
    Ref<ui::Text> cash;
    Ref<ui::Text> CashRequired;
    int c_no = 0;          ///< The environment shown.
    Ref<Object> Firework;  ///< Carries particles.

    void CarCheck(int environment);
    void buy_Env();
    void Env_Selected();
    void NextScene() { scenes::load(Next_Scene); }
    void Back_P2M() { scenes::load(Back_Scene); }
    void Selctor_off() { hideAll(Env_Seletor); }
    void FW_on();
    void FW_off();
    void textoff() { hide(LowCashText); }

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(EnvSel);
};

/// The sky shop's preview.
class Env_ACR : public Component {
public:
    List<Ref<Object>> ACR;  ///< Shown one at a time.
    List<Shared<render::Sky>> Syb_Mat;
    Ref<Object> Rain;  ///< Falls under the third sky.
    int n = 0;         ///< The object shown.

    /// Shows the next object.
    void ACR_On();
    void Sk1() { showSky(1); }
    void Sk2() { showSky(2); }
    void chg() { showOnly(ACR, n); }

private:
    void onEnable() override;
    void showSky(int index);

    DESCRIBED(Env_ACR);
};

/// Shows an environment when it is enabled.
class Env_On : public Component {
public:
    Ref<Object> Obj;

private:
    void onEnable() override;

    DESCRIBED(Env_On);
};
