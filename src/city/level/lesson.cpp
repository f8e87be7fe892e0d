/*
 * Runs a level's one-button lesson by stopping and restarting time. onStart opens the buttons and
 * schedules the stop; each button handler goes through answer, which restarts time, hands the
 * press to the level controller and schedules off_this to close the lesson. LessonOfMode picks
 * which of two lesson objects is shown.
 */
#include "city/level/lesson.h"

#include "city/level/city_controller.h"
#include "progress/city_record.h"

namespace {
constexpr int kLastLesson = 6;
}

COMPONENT(GPM_LW, Component) {
    FIELDS(Level, Skip, Test, TimeR, TimeT, T_Car, T_Tank, T_Dino, T_Makkdi, T_CarFly, thIs, gpuim_new);
    OPERATIONS(Btn_Sg2Sf_Now, Btn_S2C, Btn_C2T, Btn_T2D, Btn_D2M, Btn_M2Cf, Btn_Cf2S, off_this);
}

void GPM_LW::onEnable() {
    thIs = object();
    gpuim_new = GamePlayUIManagernew::gpuim_new;
    if (Test) openButtons(kLastLesson);
}

void GPM_LW::onStart() {
    // A test run already has its buttons from onEnable, and returning here means that time is
    // never stopped.
    if (Test) return;
    openButtons(Level);
    if (Level > kLastLesson || (Level == 0 && Skip)) return off_this();
    if (Level == 0) {
        gpuim_new->Btn_Sg2Sf_Off();
    } else {
        gpuim_new->Btn_Road_Ui(false);
    }
    callAfter(TimeR, &GPM_LW::_Stop);
}

void GPM_LW::openButtons(int count) {
    const List<Ref<Object>> buttons{T_Car, T_Tank, T_Dino, T_Makkdi, T_CarFly};
    // Level 3 opens the first three buttons (i = 0, 1, 2), level 0 opens none, and 5 or more opens
    // all five.
    for (int i = 0; i < buttons.count(); ++i) setShown(buttons[i], i < count);
}

void GPM_LW::Btn_Sg2Sf_Now() {
    // A hero who already flies learns nothing by landing.
    answer(gpuim_new->isFlyMode ? nullptr : &FormSwitch::Btn_Sg2Sf);
}
void GPM_LW::Btn_S2C() { answer(&FormSwitch::Btn_S2Car); }
void GPM_LW::Btn_C2T() { answer(&FormSwitch::Btn_C2Tank); }
void GPM_LW::Btn_T2D() { answer(&FormSwitch::Btn_T2Dino); }
void GPM_LW::Btn_D2M() { answer(&FormSwitch::Btn_D2Makkdi); }
void GPM_LW::Btn_M2Cf() { answer(&FormSwitch::Btn_M2CarFly); }
void GPM_LW::Btn_Cf2S() { answer(&FormSwitch::Btn_Cf2Spider); }

void GPM_LW::answer(void (FormSwitch::*action)()) {
    // A second press would transform a form that is no longer in play.
    if (isCallPending(&GPM_LW::off_this)) return;
    // The press may come before TimeR has passed, and a _Stop still pending would then halt time
    // after the answer.
    cancelCalls(&GPM_LW::_Stop);
    timing::setScale(1);
    if (action) ((*gpuim_new).*action)();
    callAfter(TimeT, &GPM_LW::off_this);
}

void GPM_LW::off_this() {
    show(gpuim_new->Net);
    hide(thIs);
}

COMPONENT(LessonOfMode, Component) { FIELDS(Shoot, Transform); }

void LessonOfMode::onEnable() {
    const bool transform = Data::get().selectedGameMode == Data::kTransformMode;
    setShown(Shoot, !transform);
    setShown(Transform, transform);
}
