// The laser and the sprint, which last as long as their gauges.
#include "movement/walking/hero_character.h"
#include "openworld/hero/hero.h"
#include "openworld/scene/scene_controller.h"
#include "platform/render/line.h"
#include "platform/ui/image.h"

/// The fields of one of the two gauges.
struct TPC_Obj::Gauge {
    // The references let a const `step` write straight into the hero's fields, so a gauge can be
    // built anew at each step and keeps nothing itself.
    ui::Image& image;
    float& value;
    bool& inUse;
    bool& mayOffer;
    float floor;
    float drain;
    float refill;

    /// One physics step. True when it ran dry in this press, which is reported once.
    bool step() const {
        // The image holds the real level; the field is only a copy from the start of the step.
        value = image.fillAmount();
        inUse = inUse && value > floor;
        image.setFillAmount(inUse ? value - drain : value + refill);
        // With a floor of 0.1 and a drain of 0.04, a fill of 0.13 drops to 0.09; the next step
        // ends the use and reports it. The exchange comes last, so the offer is spent only when
        // the other two conditions hold.
        return !inUse && value < floor && std::exchange(mayOffer, false);
    }
};

void TPC_Obj::_Lazer(bool held) {
    _Lazer_Active = held;
    if (held) _Lazer_Panel = true;
}

void TPC_Obj::_Sprint(bool held) {
    _Sprint_Active = held;
    if (held) _Sprint_Panel = true;
}

void TPC_Obj::Btn_Lazer_Full() {
    _Lazer_val = _Lazer_max;
    _Lazer_Image->setFillAmount(_Lazer_max);
}

void TPC_Obj::Btn_Sprint_Full() {
    _Sprint_val = _Sprint_max;
    _Sprint_Image->setFillAmount(_Sprint_max);
}

void TPC_Obj::stepLaserGauge() {
    const Gauge gauge{*_Lazer_Image, _Lazer_val, _Lazer_Active, _Lazer_Panel, _Lazer_min, _Lazer_down, _Lazer_up};
    // The gauge must step first, as it may clear `_Lazer_Active`, which decides below whether the
    // beam shows. It stays cleared until another press sets it.
    if (gauge.step()) vn_Pannel->Btn_P_L_Active(true);
    setShown(_Line_Renderer->object(), _Lazer_Active);
    setShown(_Lazer_E_S, _Lazer_Active);
    setShown(_Lazer_E_E, _Lazer_Active);
}

void TPC_Obj::stepSprintGauge() {
    const Gauge gauge{*_Sprint_Image, _Sprint_val,  _Sprint_Active, _Sprint_Panel,
                      _Sprint_min,    _Sprint_down, _Sprint_up};
    if (gauge.step()) vn_Pannel->Btn_P_S_Active(true);
    const float pace = _Sprint_Active ? _Sprint_Run_Max : _Sprint_Run_Min;
    // Both multipliers get the same factor, which keeps the stride in time with the ground
    // covered.
    _TPC_character->m_MoveSpeedMultiplier = _TPC_character->m_AnimSpeedMultiplier = pace;
    setShown(_Sprint_Obj, _Sprint_Active);
}
