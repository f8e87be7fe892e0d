/*
 * Reacts to being enabled or entered by showing, hiding or failing something; only the fire goes
 * on afterwards, through a chain of delayed calls.
 */
#include "openworld/widgets/switches.h"

#include "openworld/scene/scene_controller.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kBlastDelay = 0.5f;
constexpr float kBurnTime = 5;
constexpr float kDyingTime = 0.5f;

}  // namespace

COMPONENT(TPC_Hide, Component) { FIELDS(Obj, Show, Total); }

void TPC_Hide::onEnable() {
    Total = Obj.count();
    for (const Ref<Object>& thing : Obj) setShown(thing, Show);
}

COMPONENT(Only_Android, Component) { FIELDS(meshRenderer, xXx); }

// Runs from all three start-up callbacks, so guides switched on in between are hidden again.
void Only_Android::hideGuides() {
    xXx = false;
    for (const Ref<render::MeshRenderer>& guide : meshRenderer) guide->setEnabled(false);
}

COMPONENT(Fire_On, Component) { FIELDS(_Blast, _Fire_Off, _Fire_On); }

void Fire_On::onEnable() {
    callAfter(kBlastDelay, &Fire_On::bsk);
    callAfter(kBurnTime, &Fire_On::chk);
}

// Smoke shows 5 seconds after enabling and the flames go at 5.5, so the two overlap for half a
// second.
void Fire_On::chk() {
    show(_Fire_Off);
    callAfter(kDyingTime, &Fire_On::lst);
}

COMPONENT(Just_Fail, Component) { FIELDS(Tag, Name); }

void Just_Fail::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag(Tag) && other.object().name() == Name) VN_Pannel::vn_Pannel->Btn_Fail();
}

COMPONENT(Human_L_R_Side, Component) {}
