/*
 * Keeps the health of a person or vehicle and decides how it reacts to being hurt. Enabling it
 * looks up the scene's controllers and its own components, then restores full health and starts it
 * walking, or shooting for `Police_Come`. Blows and laser hits meet in hurt(), which subtracts the
 * damage, lets a blow set off flight or a fight, and calls die() at zero. A fight swaps the
 * walking control for the set of one weapon, whereas flight ends by itself and returns to walking.
 */
#include "openworld/people/enemy.h"

#include "openworld/hero/hero.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/people/police.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/traffic/removal.h"
#include "openworld/vehicles/controls.h"
#include "openworld/walkers/character.h"
#include "openworld/walkers/wanderer.h"
#include "platform/animation/animator.h"
#include "platform/animation/graph.h"
#include "platform/audio/source.h"
#include "platform/physics/body.h"
#include "platform/ui/image.h"

namespace {

constexpr float kFlinchAmount = 2;
constexpr float kFlinchForce = 5;

}  // namespace

COMPONENT(KRV_AI_Enemy, Component) {
    FIELDS(Human, Police, Human_Fight, Human_Sword, Human_Pistol, Human_Boss, Police_Gun, Police_Come);
    FIELDS(TrafficCar, TrafficBike, PoliceCar, PoliceBike, Police_Come_Car, _AI_Obj, _AI_Set_Name, _AI_Name);
    FIELDS(vn_Pannel, vn_Health, gc_krv, _tpc_obj, gm_Inst, krv_ai_police, AC_Half, AC_Full, AC_Cam, _Player);
    FIELDS(_Health_Max, _Health_Now, _Health_Bar, _Health_TimeR, _Fire_Val, _Fire_Active, _Hit_Now, _Hit_Once);
    FIELDS(_Hit_TimeR, Health_Active, Health_Damage, Damage, Force_Value, _Aim, _RayCast);
    FIELDS(_Walk_Active, _Run_Active, _Run_Once, _Walk_ReSet_After, _Fire_Obj, _Animator_Walk, _Animator_Run);
    FIELDS(_Animator_Fight, _Animator_Sword, _Animator_Shoot, _Animator_Pistol, _Animator_Boss);
    FIELDS(_Health_Gat, _Health_Current, _Health_Check, _Health_Obj, _Die_Coin, _Die_Dollor, xXx);
    FIELDS(Web, Fire, Die, _Die_Effect, Auto_Force, DestructableCar, GM_Human, GM_Traffic);
    FIELDS(FootForce_Allow, FF_Bike, FootForce, FootForce_Timer, FootForce_Blast, FF_Once);
    FIELDS(_Ani_Door_OC, _Ani_DOC_Point_0, _Ani_DOC_Point_1);
    OPERATIONS(TakeHealth, TakeHealth_Lazer, Btn_Hit_Effect, Btn_Hit_Force, Btn_Die_Fire, Btn_Die_Web, Btn_AI_P_Car,
               Btn_Attack);
}

// A new kind of person must be added here: takeComponents fills the walking control only for
// these, and others get just a body.
bool KRV_AI_Enemy::isWalker() const {
    return Human || Police || Human_Fight || Human_Sword || Human_Pistol || Human_Boss || Police_Gun || Police_Come;
}

// The order matters: Rn_2_Wk uses the components at once, and Hp_Filler divides by `_Health_Max`
// after the health has been filled.
void KRV_AI_Enemy::onEnable() {
    takeName();
    takeScene();
    takeComponents();
    Rn_2_Wk();
    Hp_Filler();
}

// Officers and their car are reported gone here and not in die(), so being cleared away counts as
// much as being killed. While a scene unloads nothing is reported.
void KRV_AI_Enemy::onDisable() {
    if (!krv_ai_police || scenes::unloading()) return;
    if (Police_Come) {
        krv_ai_police->Btn_Police_Die();
    } else if (Police_Come_Car) {
        krv_ai_police->Btn_Police_Die_Car();
    }
}

void KRV_AI_Enemy::takeName() {
    _AI_Obj = object();
    if (_AI_Set_Name) object().setName(_AI_Name);
}

void KRV_AI_Enemy::takeScene() {
    vn_Pannel = VN_Pannel::vn_Pannel;
    vn_Health = VN_Health::vn_Health;
    gc_krv = GameControl_KRV::gc_krv;
    _tpc_obj = TPC_Obj::_tpc_obj;
    gm_Inst = Game_Mission::gm_Inst;
    krv_ai_police = KRV_Ai_Police::krv_ai_police;
    if (!vn_Pannel) return;
    AC_Half = vn_Pannel->AC_Half;
    AC_Full = vn_Pannel->AC_Full;
    AC_Cam = vn_Pannel->AC_Cam;
    _Player = vn_Pannel->_Player;
}

void KRV_AI_Enemy::takeComponents() {
    if (!isWalker()) {
        _Auto._KRV.m_Rigidbody = sibling<physics::Body>();
        return;
    }
    _Auto._KRV.takeFrom(object());
    // Each weapon set is filled only for the kinds that fightBack or Rn_2_Wk will hand to fight().
    if (Police_Gun || Police_Come) _Auto._Pkg_Shoot.takeFrom(object());
    if (Human_Pistol) _Auto._Pkg_Pistol.takeFrom(object());
    if (Human_Fight) _Auto._Pkg_Fight.takeFrom(object());
    if (Human_Sword) _Auto._Pkg_Sword.takeFrom(object());
    if (Human_Boss) _Auto._Pkg_Boss.takeFrom(object());
}

void KRV_AI_Enemy::Hp_Filler() {
    // Both casts are needed: 50 / 200 in whole numbers is 0, but here it gives 0.25.
    _Health_Bar->setFillAmount(static_cast<float>(_Health_Now) / static_cast<float>(_Health_Max));
    rearm(_Health_TimeR, &KRV_AI_Enemy::Hp_Filler);
}

// A template because each weapon has its own type of set. `inControl` is that set's own flag,
// raised as the walking one falls, so that one of the two drives the body.
template <class Set>
void KRV_AI_Enemy::fight(const Set& set, bool& inControl, const Shared<anim::Graph>& graph) {
    AI_KRV& walking = _Auto._KRV;
    // One who was run over lies limp until his body goes: he has no walking control left, and fights no more.
    if (!walking.m_AICharacterControl) return;
    walking.m_AICharacterControl->setEnabled(false);
    walking.m_ThirdPersonCharacter->setEnabled(false);
    // Officers are still cleared away when the hero escapes, which frees the next unit.
    if (!Police_Come) walking.m_DestroyGameObject->setEnabled(false);
    walking.m_AudioSource->setEnabled(false);
    walking._KRV_Ctrl = false;
    walking.m_Animator->graph = graph;
    inControl = true;
    set.enable();
}

// Starts walking, with full health.
void KRV_AI_Enemy::Rn_2_Wk() {
    // Also the end of a flight, so one who fled comes back with full health. `_Fire_Active` is
    // left set: with a maximum of 100 and a `_Fire_Val` of 40 he flees at 40, returns at 100, and
    // the next time is worn down to 0 without fleeing.
    _Auto._KRV._KRV_Ctrl = true;
    hideAll({_Fire_Obj, _Aim});
    _Walk_Active = true;
    _Run_Active = _Run_Once = false;
    _Health_Now = _Health_Max;
    if (Police_Come) {
        // This lowers the `_KRV_Ctrl` raised above, so these officers never walk first.
        fight(_Auto._Pkg_Shoot, _Auto._Pkg_Shoot._Pkg_Ctrl_Shoot, _Animator_Shoot);
    } else if (isWalker()) {
        _Auto._KRV.m_Animator->graph = _Animator_Walk;
    }
}

void KRV_AI_Enemy::reactToLowHealth() {
    // Reaching `_Fire_Val` exactly is enough: with a value of 30, a blow of 30 at health 60 sets
    // off the reaction.
    if (_Health_Now > _Fire_Val || _Fire_Active) return;
    _Fire_Active = true;
    // Until _Hit_Off runs, hurt() ignores blows and laser alike. Vehicles get this pause too,
    // though fightBack has no branch for them.
    _Hit_Now = true;
    if (!std::exchange(_Hit_Once, true)) callAfter(_Hit_TimeR, &KRV_AI_Enemy::_Hit_Off);
    if (Human || Police) {
        flee();
    } else {
        fightBack();
    }
}

void KRV_AI_Enemy::Btn_Attack() {
    if (Human || Police || Die) return;
    // Set first, so that low health later neither starts the fight again nor grants the pause in
    // damage.
    _Fire_Active = true;
    fightBack();
}

// The first flag that is set wins. `Police_Come` has no branch because it has been shooting since
// it was enabled.
void KRV_AI_Enemy::fightBack() {
    if (Human_Fight) {
        fight(_Auto._Pkg_Fight, _Auto._Pkg_Fight._Pkg_Ctrl_Fight, _Animator_Fight);
    } else if (Human_Sword) {
        fight(_Auto._Pkg_Sword, _Auto._Pkg_Sword._Pkg_Ctrl_Sword, _Animator_Sword);
    } else if (Human_Pistol) {
        fight(_Auto._Pkg_Pistol, _Auto._Pkg_Pistol._Pkg_Ctrl_Pistol, _Animator_Pistol);
    } else if (Human_Boss) {
        fight(_Auto._Pkg_Boss, _Auto._Pkg_Boss._Pkg_Ctrl_Boss, _Animator_Boss);
    } else if (Police_Gun) {
        fight(_Auto._Pkg_Shoot, _Auto._Pkg_Shoot._Pkg_Ctrl_Shoot, _Animator_Shoot);
    }
}

void KRV_AI_Enemy::flee() {
    show(_Fire_Obj);
    _Walk_Active = false;
    _Run_Active = true;
    // Rn_2_Wk clears this flag, so one flight arms one return to walking.
    if (std::exchange(_Run_Once, true)) return;
    _Auto._KRV.m_Animator->graph = _Animator_Run;
    callAfter(_Walk_ReSet_After, &KRV_AI_Enemy::Rn_2_Wk);
}

void KRV_AI_Enemy::TakeHealth(int damage) { hurt(damage, Cause::Blow); }

void KRV_AI_Enemy::TakeHealth_Lazer(int damage) { hurt(damage, Cause::Laser); }

void KRV_AI_Enemy::hurt(int damage, Cause cause) {
    if (_Hit_Now || Die) return;
    _Health_Now -= damage;
    // The laser skips the reaction, so its victim gets no pause in damage. A blow that takes the
    // last health sets off the reaction and still kills, as the pause is tested only on entry.
    if (cause == Cause::Blow) reactToLowHealth();
    Health_Active = true;
    if (_Health_Now <= 0) die(cause);
}

// Passes a flinch to the damage receiver, if there is one; `_Health_Now` is not changed here.
void KRV_AI_Enemy::Btn_Hit_Effect(Ref<Object> hitBox) {
    if (!Health_Active || !Health_Damage) return;
    Damage.amount = kFlinchAmount;
    Damage.sender = hitBox;
    Damage.receiver = object();
    Damage.hitPosition = hitBox->position();
    // The push follows the victim's own facing, not the hero's: with a `Force_Value` of 2 its
    // forward vector is scaled by 10.
    Damage.force = object().forward() * kFlinchForce * Force_Value;
    Damage.hitReaction = true;
    Damage.reactionId = 1;
    Damage.recoilId = 0;
    if (const Ref<kits::DamageReceiver> receiver = sibling<kits::DamageReceiver>()) receiver->takeDamage(Damage);
}
