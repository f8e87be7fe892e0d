/*
 * Films a street crash, the scene after an accident and a bursting truck tyre. `CutScene2` moves
 * its cars and runners with path movers; the other two work mainly by showing and hiding objects.
 * They also begin differently: `CutScene2` when `SartMoving` is called, `CS_Car_Accident` each
 * time it is enabled, and `TruckBlast_CutS` in `onStart`.
 */
#include "rescue/films/city/road_films.h"

#include "platform/animation/animator.h"
#include "platform/kits/movers/path_mover.h"
#include "platform/services/settings.h"

using namespace films;

COMPONENT(CutScene2, PoliceFilm) {
    FIELDS(FadeinPannel, Cars, Cameras, Civilian);
    OPERATIONS(SartMoving);
}
COMPONENT(CS_Car_Accident, PoliceFilm) { FIELDS(CutScene, Obj, Characters); }
COMPONENT(TruckBlast_CutS, PoliceFilm) { FIELDS(TT_r, TT_n, Cameras, Tyres, Passangers, Objects); }

namespace {

// The traveller must carry the path mover on its own object. Besides the direct start, the flag
// makes a later enabling of the mover start it too.
void setOff(const Ref<Object>& traveller) {
    const Ref<kits::PathMover> mover = traveller->get<kits::PathMover>();
    mover->startOnEnable = true;
    mover->start();
}

}  // namespace

void CutScene2::onStart() {
    timing::setScale(kFastForward);
    instance = this;
}

// The cars leave at 3 and 13 seconds, the crash camera comes on at 35 and the runners at 47. The
// indices used need two cars, seven cameras and three civilians.
void CutScene2::SartMoving() {
    cut({Civilian[0], Cameras[0]}, {FadeinPannel, Cameras[1]});
    play({
        {3, "FirstCar", [this] { setOff(Cars[0]); }},
        {10, "SecondCar",
         [this] {
             cut(Cameras[1], Cameras[2]);
             setOff(Cars[1]);
         }},
        {4, "Approach", [this] { cut(Cameras[2], Cameras[3]); }},
        {18, "Crash", [this] { cut(Cameras[3], Cameras[4]); }},
        {7, "Wreck", [this] { cut(Cameras[4], Cameras[5]); }},
        {5, "Runners", [this] { sendRunners(); }},
        {7, "Police",
         [this] {
             // The panel has been on since `SartMoving` began, so showing it again would change
             // nothing; it has to be restarted.
             restart(FadeinPannel);
             cut({Cameras[6], Civilian[2]}, {PoliceMan});
         }},
        doctorAppears(5),
        buttonAppears(3),
    });
}

void CutScene2::sendRunners() {
    cut(Cameras[5], Cameras[6]);
    for (const Ref<Object>& runner : {Civilian[1], Civilian[2]}) {
        // Each runner is shown before the mover and the animator are set going, so that both work
        // on an active object.
        show(runner);
        setOff(runner);
        animatorOf(runner)->play("Running");
    }
}

void CS_Car_Accident::onCreate() {
    instance = this;
    for (const Ref<Object>& character : Characters) setChecking(character, 1);
    hide(CutScene);
}

// The list is played from here so that the film runs again whenever it is shown: police at once,
// rescuer at 6 seconds, button at 9. The characters' stage is set only once, in `onCreate`.
void CS_Car_Accident::onEnable() {
    chooseRescuer(DoctorMan);
    show(Obj);
    timing::setScale(kFastForward);
    play({{0, "OnPolice", [this] { show(PoliceMan); }}, doctorAppears(6), buttonAppears(3)});
}

void TruckBlast_CutS::onCreate() {
    chooseRescuer(DoctorMan);
    settings::setInt("CSL_NO", 0);
    show(TT_r);
}

void TruckBlast_CutS::onStart() {
    timing::setScale(kFastForward);
    instance = this;
    // The cameras run 0, 1, 3, 2, 4, not in the order of the list. `throwPassenger` comes at 29
    // seconds, seen from `Cameras[2]`. The last step shows the rescuer and the button together, at
    // 46 seconds.
    play({
        {0, "StartGame", [this] { show(Cameras[0]); }},
        {5, "OnCamera", [this] { cut(Cameras[0], Cameras[1]); }},
        {10, "OnNextCamera", [this] { cut(Cameras[1], Cameras[3]); }},
        {8, "NextToNextCam", [this] { cut(Cameras[3], Cameras[2]); }},
        {6, "OnPassengers", [this] { throwPassenger(); }},
        {3, "OnCutSceneCam", [this] { cut(Cameras[2], Cameras[4]); }},
        {3, "OnObj", [this] { show(Objects[0]); }},
        {2, "OnObj2", [this] { cut(Objects[0], Objects[1]); }},
        {5, "OnPolice", [this] { cut(Cameras[4], PoliceMan); }},
        {4, "OnDoctor",
         [this] {
             cut({Passangers[0]}, {DoctorMan, CallButton});
         }},
    });
}

void TruckBlast_CutS::throwPassenger() {
    cut({TT_r}, {TT_n, Tyres[0], Passangers[0]});
    // Taken out of his parent, he no longer moves with it, nor does he vanish when it is hidden.
    // That is why `onDisable` hides him by name.
    Passangers[0]->setParent(nullptr);
}

void TruckBlast_CutS::onDisable() {
    hide(Passangers[0]);
    hide(Tyres[0]);
    if (CallButton) hide(CallButton->parent());
    Timeline::onDisable();
}
