// What the death of a person or a vehicle brings.
#include "openworld/hero/finders.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/missions/story.h"
#include "openworld/people/enemy.h"
#include "openworld/people/enemy_parts.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/vehicles/controls.h"

namespace {

constexpr float kDropHeight = -0.5f;
constexpr float kWreckImpulse = 2 + 22;

}  // namespace

// The remains and drops take their place from this object, so they are spawned before it is
// destroyed.
void KRV_AI_Enemy::die(Cause cause) {
    _Health_Current = vn_Health->_Current;
    // The limit counts: a hero with 30 health gets the drop when `_Health_Gat` is 30.
    if (_Health_Current <= _Health_Gat && !std::exchange(_Health_Check, true)) drop(_Health_Obj);
    leaveRemains(cause);
    xXx = gm_Inst->_Complete_Human || gm_Inst->_Complete_Traffic ? _Die_Coin : _Die_Dollor;
    drop(xXx);

    if (isPolice()) {
        vn_Pannel->_Btn_Star_5();
    } else {
        vn_Pannel->_Btn_Star_1();
    }
    // The target finders must let go of the object before it is destroyed.
    if ((AC_Half || AC_Full) && TPC_Ai_Get_Set::tpc_ai_vn) TPC_Ai_Get_Set::tpc_ai_vn->Btn_Remove(_AI_Obj);
    if (AC_Cam && TPC_Ai_Get_Set_Cam::tpc_ai_vn) TPC_Ai_Get_Set_Cam::tpc_ai_vn->Btn_Remove(_AI_Obj);
    if (isVehicle() || GM_Traffic) gc_krv->Btn_Door_In_Force_Out();

    // From here hurt() refuses further hits, so one death is not rewarded twice.
    Die = true;
    if (GM_Human) gm_Inst->Btn_H_T_C(Game_Mission::kKill);
    if (GM_Traffic) gm_Inst->Btn_H_T_C(Game_Mission::kBurn);
    destroy(_AI_Obj);
    // Any death is passed on during a story, target or not.
    if (Code_Mission_Wise::storyRuns()) Code_Mission_Wise::cmw_Inst->Btn_AI_Add();
}

// The laser outranks the web: a webbed person killed by it burns and is not webbed.
void KRV_AI_Enemy::leaveRemains(Cause cause) {
    const bool lasered = cause == Cause::Laser;
    if (lasered && !isWalker() && Auto_Force) {
        hurlWreck();
        return;
    }
    const Ref<KRV_Ai_Die> remains = spawn(_Die_Effect, object().position(), object().rotation())->get<KRV_Ai_Die>();
    if (isWalker() && (Fire || lasered)) remains->Btn_Fire();
    if (Web && !lasered) remains->Btn_Web();
}

void KRV_AI_Enemy::hurlWreck() {
    const Ref<Object> wreck = spawn(DestructableCar, object().position(), object().rotation());
    wreck->setName("Destroy");
    // The template needs at least one child, and a body for the push below.
    wreck->child(0)->setRotation(object().rotation());
    wreck->get<physics::Body>()->addForce(_Player->forward() * kWreckImpulse, physics::ForceMode::Impulse);
}

// Health and money land at the same point, turned as the hero is.
void KRV_AI_Enemy::drop(const Ref<Object>& loot) {
    spawn(loot, math::flat(object().position()) + math::kUp * kDropHeight, _Player->rotation());
}
