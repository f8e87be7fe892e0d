// The scene controller's wanted level: the row of stars, the alert and the call for the police.
#include "openworld/missions/story.h"
#include "openworld/people/police.h"
#include "openworld/scene/scene_controller.h"

namespace {

constexpr int kMostStars = 5;

}  // namespace

void VN_Pannel::_Btn_Star_5() {
    _P_Number = kMostStars;
    raiseAlert();
    _Btn_Poilce();
}

void VN_Pannel::_Btn_Star_1() {
    // At `_P_Total` the count stays put. From 0 it becomes 1, and the step below shows one star
    // and drops it back to 0, so the next step clears the row.
    if (_P_Number != _P_Total) _P_Number = std::min(_P_Number + 1, kMostStars);
    raiseAlert();
    _Btn_Poilce();
}

void VN_Pannel::_Btn_Poilce_On() {
    _P_Active = true;
    // Without this, a call in every frame would raise the count in every frame.
    if (_P_Once) return;
    raiseAlert();
    _P_Once = true;
    _Btn_Poilce();
}

void VN_Pannel::_Btn_Poilce_Off() {
    _P_Active = false;
    if (!_P_Once) return;
    _P_Once = false;
    _Btn_Poilce();
}

// One step: shows the count, then moves it.
void VN_Pannel::_Btn_Poilce() {
    if (_P_Active) {
        for (int star = 0; star < std::max(_P_Number, 1); ++star) show(_P_Star[star]);
        // With a `_P_Total` of 3, successive steps from 0 show 1, 1, 2 and then 5 stars.
        const bool nearTop = _P_Number == _P_Total || _P_Number == _P_Total - 1;
        _P_Number = nearTop ? kMostStars : std::min(_P_Number + 1, kMostStars);
    } else {
        for (int star = 0; star < kMostStars; ++star) setShown(_P_Star[star], star < _P_Number);
        if (_P_Number == 0) endAlert();
        _P_Number = std::max(_P_Number - 1, 0);
    }
    // Each step arms the next, even at zero.
    rearm(static_cast<float>(_P_LvL_Timer), &VN_Pannel::_Btn_Poilce);
}

void VN_Pannel::raiseAlert() {
    show(_P_Alart);
    // While a story mission runs, the alert appears without its sound, and `Btn_Police` sends
    // nobody.
    if (_P_Alart && !Code_Mission_Wise::storyRuns()) show(_P_Sound);
    Btn_Police();
}

void VN_Pannel::endAlert() {
    if (_P_Alart) hideAll({_P_Alart, _P_Sound});
}

void VN_Pannel::Btn_Police() {
    if (!Code_Mission_Wise::storyRuns()) krv_ai_police->Btn_Police_Create(true);
}
