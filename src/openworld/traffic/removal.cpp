/*
 * Destroys its object once the manager's player object is clearDistance away or more. Enabling
 * looks up the references and arms the watch through xXx; the late frame then measures, takes the
 * object off the target finders' lists and destroys it.
 */
#include "openworld/traffic/removal.h"

#include "openworld/hero/finders.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/traffic/manager.h"
#include "platform/render/mesh_renderer.h"

COMPONENT(DestroyGameObject, Component) {
    FIELDS(vn_Pannel, AC_Half, AC_Full, AC_Cam, _Dnt, _TPC_player, _Player, myRoot, myBody, human, vehicle, Timer,
           currentDistance, clearDistance, xXx);
}

void DestroyGameObject::onEnable() {
    vn_Pannel = VN_Pannel::vn_Pannel;
    if (vn_Pannel) {
        AC_Half = vn_Pannel->AC_Half;
        AC_Full = vn_Pannel->AC_Full;
        AC_Cam = vn_Pannel->AC_Cam;
    }
    myRoot = object();
    if (human) myBody = object().child(0)->getInChildren<render::MeshRenderer>();
    _TPC_player = AIContoller::manager->_TPC_player;
    _Player = AIContoller::manager->player;
    xXx = 1;
}

void DestroyGameObject::onLateFrame() {
    if (xXx != 1) return;
    // With no player at enabling, it is fetched here and measuring starts a frame later.
    if (!_Player) {
        _Player = AIContoller::manager->player;
        return;
    }
    currentDistance = math::distance(myRoot->position(), _Player->position());
    if (currentDistance < clearDistance) return;
    // Goes before destroy, so the finders are told while the object still exists. A _Dnt vehicle
    // leaves the lists too, but stays.
    leaveTargetLists();
    if (human || (vehicle && !_Dnt)) destroy(myRoot);
}

void DestroyGameObject::leaveTargetLists() {
    if ((AC_Half || AC_Full) && TPC_Ai_Get_Set::tpc_ai_vn) TPC_Ai_Get_Set::tpc_ai_vn->Btn_Remove_Now(myRoot);
    if (AC_Cam && TPC_Ai_Get_Set_Cam::tpc_ai_vn) TPC_Ai_Get_Set_Cam::tpc_ai_vn->Btn_Remove_Now(myRoot);
}
