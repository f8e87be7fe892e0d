/*
 * Makes choices when enabled: which object to show, who sits where, which paint or materials a
 * mesh wears, which hero number is stored. The random picks are kept in public fields, and the
 * later steps run as delayed calls that read the fields at that time.
 */
#include "openworld/widgets/variants.h"

#include "openworld/missions/progress_keys.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

namespace {

constexpr float kChooserLife = 2;
constexpr int kDoorPaintSlot = 2;
constexpr float kSwapDelay = 0.33f;
constexpr float kStoreDelay = 0.369f;

}  // namespace

COMPONENT(my_AI_KRV, Component) { FIELDS(All, Total, Number); }

void my_AI_KRV::onEnable() {
    Total = All.count();
    Number = rng::range(0, Total);
    showOnly(All, Number);
    destroy(object(), kChooserLife);
}

COMPONENT(TPC_Chair_LR, Component) {
    FIELDS(_Left, _Right, Girl_Left, Girl_Right, Level, Lt_Current, Lt_Total, Rt_Current, Rt_Total);
}

void TPC_Chair_LR::onEnable() {
    // Has to be read before either side is seated, since `seat` tests `Level`.
    Level = storedMission(keys::kPhoneMission);
    Lt_Total = _Left.count();
    Rt_Total = _Right.count();
    Lt_Current = seat(_Left, Girl_Left);
    Rt_Current = seat(_Right, Girl_Right);
}

int TPC_Chair_LR::seat(const List<Ref<Object>>& occupants, int fixedChoice) const {
    const int choice = Level == 0 ? fixedChoice : rng::range(0, occupants.count());
    showOnly(occupants, choice);
    return choice;
}

COMPONENT(_TPC_Player_Car_Color, Component) { FIELDS(Color, Total, Timer, _MR_Body, _MR_Left, _MR_Right, Current); }

void _TPC_Player_Car_Color::onEnable() {
    // `Total` is set apart from the list, so it must not exceed the number of colours, or `paint`
    // would index past the end.
    Current = rng::range(0, Total);
    callAfter(Timer, &_TPC_Player_Car_Color::paint);
}

void _TPC_Player_Car_Color::paint() {
    _MR_Body->setMaterial(Color[Current]);
    _MR_Left->setMaterial(Color[Current], kDoorPaintSlot);
    _MR_Right->setMaterial(Color[Current], kDoorPaintSlot);
}

COMPONENT(Des_Ai, Component) { FIELDS(Mat, _This); }

void Des_Ai::onEnable() {
    _This = sibling<render::MeshRenderer>();
    callAfter(kSwapDelay, &Des_Ai::bsk);
}

void Des_Ai::bsk() {
    // Nothing is replaced unless the counts agree, so that each slot gets a material: two
    // materials for a mesh with three slots only log the warning.
    if (!_This || Mat.empty()) {
        logging::error("MeshRenderer or materials array is null!");
    } else if (Mat.count() != _This->materials.count()) {
        logging::warning("Material array length does not match the renderer's materials count.");
    } else {
        _This->materials = Mat;
    }
}

COMPONENT(TPC_HTS, Component) { FIELDS(_HTS, _Number); }

void TPC_HTS::onEnable() { callAfter(kStoreDelay, &TPC_HTS::chk); }

void TPC_HTS::chk() { settings::setInt(_HTS ? keys::kOpenWorldSkin : keys::kHeroNumber, _Number); }
