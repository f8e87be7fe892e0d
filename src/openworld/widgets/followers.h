#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// Keeps a map camera above the hero, at the height `Y`.
class TPC_Minimap : public Component {
public:
    Ref<Object> TP_PRS;
    Ref<Object> TP_Mini_Cam;
    float Y = 0;

private:
    void onPhysicsStep() override;

    DESCRIBED(TPC_Minimap);
};

/// Keeps a blob shadow below the hero, at the height `Y`.
class TPC_Shadow : public Component {
public:
    Ref<Object> TP_PRS;
    Ref<Object> TP_Shedow;
    float Y = 0;

private:
    void onPhysicsStep() override;

    DESCRIBED(TPC_Shadow);
};

/// Shows an object for as long as it is enabled.
class TPC_Btn_Follow : public Component {
public:
    Ref<Object> Follow;
    bool Active = false;

private:
    void onEnable() override { follow(true); }
    void onDisable() override { follow(false); }
    void follow(bool active);

    DESCRIBED(TPC_Btn_Follow);
};

/// Shows the whole metres from the hero to an object, and hides its label once that is gone.
class TPc_D_P2P : public Component {
public:
    Ref<Object> _Player;
    Ref<Object> _Hud;   ///< The object.
    Ref<Object> _Main;  ///< The label.
    Ref<ui::Text> _txt;
    float my_Distance = 0;
    int xXx = 0;

private:
    void onEnable() override { Distance(); }
    void onDisable() override { cancelAllCalls(); }
    void Distance();

    DESCRIBED(TPc_D_P2P);
};
