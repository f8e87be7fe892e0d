// How the hero turns to his target, and where his laser goes.
#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"
#include "platform/kits/tween/tween_component.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/ui/image.h"

namespace {

constexpr float kLaserLockDelay = 0.1f;
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kNoDirection = 1e-10f;

}  // namespace

bool TPC_Obj::IsVisible(Ref<render::Camera> camera, Ref<Object> target) {
    return camera->frustum().contains(target->position());
}

// Copies the camera's whole rotation, pitch included, whereas faceTarget keeps him level.
void TPC_Obj::Btn_Call_Look() { object().setRotation(_TPC_camera->rotation()); }

void TPC_Obj::dropTarget() {
    Emy_Near = nullptr;
    // One below the minimum is out of range by construction: a minimum of 2 gives 1.
    my_Distance = min_Distance - 1;
}

// Drops a target that is out of range, and then gives false.
bool TPC_Obj::measureTarget() {
    my_Distance = math::distance(object().position(), Emy_Near->position());
    if (my_Distance >= min_Distance && my_Distance <= max_Distance) return true;
    dropTarget();
    return false;
}

void TPC_Obj::faceTarget() {
    // The height difference is removed so that he does not tilt. A target straight above or below
    // leaves no direction, and he then keeps his facing.
    const Vec3 direction = math::flat(Emy_Near->position() - object().position());
    if (math::lengthSquared(direction) >= kNoDirection) object().setRotation(math::lookRotation(direction));
}

void TPC_Obj::Btn_Look_At() {
    if (!Emy_Near) {
        dropTarget();
        Btn_Call_Look();
    } else if (measureTarget()) {
        // A target found out of range is dropped without any turn; the next call then finds none
        // and turns him to the view.
        Btn_Lock_Cam_On();
        faceTarget();
    }
}

void TPC_Obj::Btn_Look_MWc() {
    // In this mode the laser does not follow a target, so he is not turned.
    if (_Lazer_Old_New) return;
    if (!Emy_Near) {
        _Lazer_Emy_Chk = false;
        dropTarget();
        if (!m_Move) Btn_Call_Look();
        return;
    }
    if (!IsVisible(Main_Camera_G, Emy_Near)) {
        // _Lazer_Emy_Chk is not touched here; stretchBeam clears it once it sees that Emy_Near is
        // empty.
        Emy_Near = nullptr;
        return;
    }
    _Lazer_Emy_Chk = measureTarget();
    if (!_Lazer_Emy_Chk) return;
    // This runs for each step of the laser, so the check keeps a single camera lock waiting
    // instead of queueing one per step.
    if (!isCallPending(&TPC_Obj::Btn_Lock_Cam_On)) callAfter(kLaserLockDelay, &TPC_Obj::Btn_Lock_Cam_On);
    faceTarget();
}

void TPC_Obj::stretchBeam() {
    if (!_Lazer_Old_New) {
        // The target may have gone since the lock was made, so it is tested again before its
        // _RayCast is read.
        _Lazer_Emy_Chk = _Lazer_Emy_Chk && Emy_Near;
        const Ref<Object> end = _Lazer_Emy_Chk ? Emy_Near->get<KRV_AI_Enemy>()->_RayCast : _Lazer_End_PRS;
        _Lazer_End->setPosition(end->position());
    }
    _Line_Renderer->points = {_Lazer_Start->position(), _Lazer_End->position()};
}

void TPC_Obj::castAimRay() {
    rca_T_Obj = _Lazer_Old_New ? rca_Pos_Rot_New : rca_Pos_Rot;
    rca_T_Dis = _Lazer_Old_New ? rca_DisT_New : rca_DisT;
    const physics::Hit found =
        physics::raycast(rca_T_Obj->position(), rca_T_Obj->forward(), rca_T_Dis, {rca_Layer, physics::Triggers::Skip});
    // A vehicle's collider lies below the object that has its health.
    const Ref<KRV_AI_Enemy> enemy = found ? found.object()->getInParents<KRV_AI_Enemy>() : nullptr;
    if (found && !enemy) return;

    rca_Hit = enemy ? &enemy->object() : nullptr;
    rca_Aim->color = rca_Cir->color = enemy ? colors::kRed : colors::kWhite;
    rca_Aim->sibling<kits::Tween>()->setEnabled(static_cast<bool>(enemy));
    if (enemy) {
        DisTory(rca_Hit);
    } else {
        // The stopped tween can leave the reticle turned, so it is set upright again.
        rca_Aim->object().setLocalRotation(math::kNoRotation);
    }
}
