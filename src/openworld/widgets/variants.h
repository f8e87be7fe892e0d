#pragma once

#include "platform/core/component.h"

namespace render {
class Material;
class MeshRenderer;
}  // namespace render

/// Shows one of several objects at random, and then removes its own.
class my_AI_KRV : public Component {
public:
    List<Ref<Object>> All;
    int Total = 0;
    int Number = 0;

private:
    void onEnable() override;

    DESCRIBED(my_AI_KRV);
};

/// Seats someone at each end of a bench: at random, but always the same two before the first mission is won.
class TPC_Chair_LR : public Component {
public:
    List<Ref<Object>> _Left;
    List<Ref<Object>> _Right;
    int Girl_Left = 0;  ///< The fixed choices.
    int Girl_Right = 0;
    int Level = 0;
    int Lt_Current = 0;
    int Lt_Total = 0;
    int Rt_Current = 0;
    int Rt_Total = 0;

private:
    void onEnable() override;
    int seat(const List<Ref<Object>>& occupants, int fixedChoice) const;

    DESCRIBED(TPC_Chair_LR);
};

/// Paints a car's body and doors in one of several colours.
class _TPC_Player_Car_Color : public Component {
public:
    List<Shared<render::Material>> Color;
    int Total = 0;
    float Timer = 0;
    Ref<render::MeshRenderer> _MR_Body;
    Ref<render::MeshRenderer> _MR_Left;
    Ref<render::MeshRenderer> _MR_Right;
    int Current = 0;

private:
    void onEnable() override;
    void paint();

    DESCRIBED(_TPC_Player_Car_Color);
};

/// Replaces all the materials of the renderer beside it, a moment after it is enabled.
class Des_Ai : public Component {
public:
    List<Shared<render::Material>> Mat;
    Ref<render::MeshRenderer> _This;

private:
    void onEnable() override;
    void bsk();

    DESCRIBED(Des_Ai);
};

/// Stores the choice of a hero, a moment after it is enabled.
class TPC_HTS : public Component {
public:
    bool _HTS = false;  ///< The open world's skin, not the menu's hero.
    int _Number = 0;

private:
    void onEnable() override;
    void chk();

    DESCRIBED(TPC_HTS);
};
