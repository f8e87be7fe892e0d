#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace render {
class MeshRenderer;
}

/// Shows or hides objects when it is enabled.
class TPC_Hide : public Component {
public:
    List<Ref<Object>> Obj;
    bool Show = false;
    int Total = 0;

private:
    void onEnable() override;

    DESCRIBED(TPC_Hide);
};

/// Keeps guide shapes out of the picture.
class Only_Android : public Component {
public:
    List<Ref<render::MeshRenderer>> meshRenderer;
    bool xXx = false;

private:
    void onCreate() override { hideGuides(); }
    void onEnable() override { hideGuides(); }
    void onStart() override { hideGuides(); }
    void hideGuides();

    DESCRIBED(Only_Android);
};

/// The life of a fire: a blast, flames for five seconds, then smoke.
class Fire_On : public Component {
public:
    Ref<Object> _Blast;
    Ref<Object> _Fire_Off;  ///< The smoke.
    Ref<Object> _Fire_On;   ///< The flames.

private:
    void onEnable() override;
    void bsk() { show(_Blast); }
    void chk();
    void lst() { hide(_Fire_On); }

    DESCRIBED(Fire_On);
};

/// A zone that fails the mission when a collider of that tag and name enters it.
class Just_Fail : public Component, public physics::ContactListener {
public:
    std::string Tag;
    std::string Name;

    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Just_Fail);
};

/// Marks a side of the pavement.
class Human_L_R_Side : public Component {
    DESCRIBED(Human_L_R_Side);
};
