/*
 * Sends a police unit to the hero and winds it up again. An alert chooses the point nearest to him
 * and spawns two officers and a car there; onFrame then watches the car until it is near enough to
 * let the officers out. _Already_Police holds back a second unit until both officers have been
 * counted as gone. Losing the car ends the drive and also accounts for officers who never got out.
 */
#include "openworld/people/police.h"

#include "openworld/people/enemy.h"
#include "openworld/people/police_post.h"
#include "openworld/traffic/driver.h"
#include "openworld/vehicles/controls.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr int kOfficers = 2;
constexpr float kMoment = 0.001f;

// The pose is set before he is shown, so that he appears at the door and not where he was spawned.
void letOut(const Ref<Object>& officer, const Ref<Object>& door) {
    if (!officer) return;
    officer->setPoseOf(*door);
    show(officer);
}

}  // namespace

COMPONENT(KRV_Ai_Police, Component) {
    FIELDS(_Player, _Points, _Mesh, _Current, dum, _Police, _PoliceCar, _End, Temp, _Already_Police);
    FIELDS(_Police_xXx_0, _Police_xXx_1, _PoliceCar_xXx, Police_Die, _PC_R_Move, distance, DisTance_xXx);
    OPERATIONS(Btn_Police_Create, Btn_Police_Die, Btn_Police_Die_Car);
}

void KRV_Ai_Police::Btn_Police_Create(bool send) {
    for (const Ref<Object>& point : _Points) {
        // Points with a PolicePost move before the choice is made, since it compares their new
        // places; the others stay where they are.
        if (const Ref<PolicePost> post = point->get<PolicePost>()) post->moveNear(_Player->position(), DisTance_xXx);
    }
    chooseNearestPoint();
    // Without send, the points are still moved and the nearest one chosen, but no unit leaves.
    if (!send || _Already_Police) return;
    _Already_Police = true;
    // The copies come from a hidden template and wait at the point until the car has arrived.
    _Police_xXx_0 = spawn(_Police, _Current->position(), _Current->rotation());
    _Police_xXx_1 = spawn(_Police, _Current->position(), _Current->rotation());
    sendCar();
}

void KRV_Ai_Police::chooseNearestPoint() {
    const auto awayFromHero = [this](const Ref<Object>& point) {
        return math::distance(point->position(), _Player->position());
    };
    // Needs at least one point. On a tie the earlier one stays chosen.
    _Current = _Points[0];
    for (int i = 1; i < _Points.count(); ++i) {
        if (_Mesh) _Points[i]->get<render::MeshRenderer>()->setEnabled(false);
        if (awayFromHero(_Points[i]) < awayFromHero(_Current)) _Current = _Points[i];
    }
    if (_Mesh) _Current->get<render::MeshRenderer>()->setEnabled(true);
}

void KRV_Ai_Police::sendCar() {
    dum->setPosition(_Current->position());
    // Level, so that the car lands on its wheels when the hero is on a roof.
    dum->lookAt(dum->position() + math::flat(_Player->position() - dum->position()));
    Temp = spawn(_End, _Player->position(), _Player->rotation());
    _PoliceCar_xXx = spawn(_PoliceCar, _Current->position(), dum->rotation());
    if (const Ref<AIVehicle> driver = _PoliceCar_xXx->get<AIVehicle>()) {
        // The drive runs from the chosen point straight to the hero, who stands in as the next
        // node.
        driver->currentNode = driver->lastNode = _Current;
        driver->nextNode = _Player;
        driver->vehicleStatus = VehicleStatus::AI;
    }
    show(_PoliceCar_xXx);
    _PC_R_Move = true;
}

void KRV_Ai_Police::onFrame() {
    if (!_PC_R_Move || !_PoliceCar_xXx) return;
    distance = math::distance(_PoliceCar_xXx->position(), _Player->position());
    if (distance > DisTance_xXx) return;
    // Cleared before the car is opened, so that the arrival is handled once.
    _PC_R_Move = false;
    const Ref<KRV_AI_Enemy> car = _PoliceCar_xXx->get<KRV_AI_Enemy>();
    if (!car) return;
    car->Btn_AI_P_Car();
    letOut(_Police_xXx_0, car->_Ani_DOC_Point_0);
    letOut(_Police_xXx_1, car->_Ani_DOC_Point_1);
}

void KRV_Ai_Police::Btn_Police_Die() {
    // The first officer brings the count to 1 and returns; the second brings it to 2 and frees the
    // unit for a new alert.
    if (++Police_Die < kOfficers) return;
    _Already_Police = false;
    _Police_xXx_0 = _Police_xXx_1 = nullptr;
    Police_Die = 0;
}

void KRV_Ai_Police::Btn_Police_Die_Car() {
    // Without a car, onFrame returns early, even if _PC_R_Move is still set.
    _PoliceCar_xXx = _Current = nullptr;
    destroy(Temp, kMoment);
    GameControl_KRV::gc_krv->Btn_Door_In_Force_Out();
    // An officer counts as gone when he is disabled, so one who never got out has to be shown first.
    for (const Ref<Object>& officer : {_Police_xXx_0, _Police_xXx_1}) {
        // Officers who are already out are left alone; they are counted when they go themselves.
        if (!officer || officer->active()) continue;
        show(officer);
        destroy(officer, kMoment);
    }
}
