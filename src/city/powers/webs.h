#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace kits {
class CharacterCamera;
}

/// The spider monster's web attack.
class myPowerHandler_Mkd : public Component {
public:
    Ref<Object> Btn_Attcak;  ///< Hidden during the attack.
    Ref<Object> Pkg_Mkd;     ///< The monster.
    bool Web = false;        ///< It is attacking.
    float HolD = 0;          ///< Seconds from the press to the shot.
    Ref<Object> WebObj, Web_Point_P_R;
    Ref<kits::CharacterCamera> Cam_Mkd;
    float min_FOV = 0, max_FOV = 0;
    bool Use_Legs = false;
    List<Ref<Object>> E_Legs;  ///< Extra legs.

    void Power_AcTive();

private:
    void onEnable() override;
    void aTTack();
    void setAttacking(bool attacking);

    DESCRIBED(myPowerHandler_Mkd);
};

/// A web: on a shot it traps the enemy that it meets, and on an enemy it holds and then harms it.
class Web_AIE_S : public Component, public physics::ContactListener {
public:
    bool AiE = false;           ///< It is the shot.
    Ref<Object> AiE_Main;       ///< The shot's object.
    bool Robot = false;         ///< The body to pin is its own object's, not that of `obJ`.
    Ref<Object> obJ;            ///< The enemy.
    Ref<Object> AiE_web;        ///< Shown on a trapped enemy.
    Ref<physics::Body> AiE_rb;  ///< The body that it pins.
    bool Web = false;
    float HolD = 0;  ///< Half the seconds that it holds.
    float DammAge = 0;

    void trap();

private:
    void onEnable() override;
    void onTriggerEnter(physics::Collider& other) override;
    void pin(bool pinned);
    void loosen();
    void release();

    DESCRIBED(Web_AIE_S);
};
