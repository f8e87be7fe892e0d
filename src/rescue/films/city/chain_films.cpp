/*
 * Directs a rescuer's arrival, a casualty in the street and a gun attack on a truck, each as a
 * timed list of steps. The step that hides the film's own object stands last, so no step is left
 * to play when the film goes. `CS_Man` is split in two: its first list stops once the call button
 * is shown, and `AttendCall` plays the rest. `CS_Police` and `M_Truck` both ask `chosenHero` which
 * rescuer to show.
 */
#include "rescue/films/city/chain_films.h"

#include "platform/animation/animator.h"
#include "rescue/level/choices.h"

using namespace films;

COMPONENT(CS_Police, Timeline) { FIELDS(Last, Next, Characters, C_cam, H_cam, C_Mid, Hcop, C_R, C_S, DoctorMan, Name); }
COMPONENT(CS_Man, Timeline) {
    FIELDS(Last, Next, C2_Pos_Rot, Characters, Cameras, PoliceMan, CallButton, First, Second);
    OPERATIONS(AttendCall);
}
COMPONENT(M_Truck, Timeline) {
    FIELDS(Next_Scene, Robot, Spider, C_1t, C_Temp, C_mid, C_Sec, C_tyre, C_Hc, Mt_Cam, M_Trk, MT_man, ani_Mt_man,
           muzzle, Alam, MtR_1, MtR_2, Tyre, Car_1, Car_2, Hc_1, Hc_2);
}
COMPONENT(CutScene11, Component) { OPERATIONS(StartLevel); }

namespace {

// Puts the whole group at stage 1. In `CS_Man` this must come before `turnToPhone`, which moves
// the second character on to stage 2.
void gatherRound(const List<Ref<Object>>& characters) {
    for (const Ref<Object>& character : characters) setChecking(character, 1);
}

}  // namespace

void CS_Police::onStart() {
    timing::setScale(kNormalSpeed);
    gatherRound(Characters);
    cut(Last, C_cam);
    // Without a chosen hero, the `DoctorMan` already set stays. T3 reads the field through `this`
    // 18 seconds later, so it shows the replacement when there is one.
    if (const Ref<Object> hero = rescue::chosenHero(C_R, C_S)) DoctorMan = hero;
    play({
        {0, "T1"},
        {9, "T2",
         [this] {
             cut({C_cam}, {H_cam, Hcop});
         }},
        {9, "T3",
         [this] {
             cut({H_cam}, {C_Mid, DoctorMan});
         }},
        {7, "T4", [this] { show(Name); }},
        {3, "T5", [this] { cut(object(), Next); }},
    });
}

void CS_Man::onStart() {
    timing::setScale(kFastForward);
    hide(Last);
    play({
        {0, "T1", [this] { show(Cameras[0]); }},
        {15, "T2", [this] { cut(Cameras[0], Cameras[1]); }},
        {10, "T3", [this] { cut(Cameras[1], Cameras[2]); }},
        {2, "T4", [this] { gatherRound(Characters); }},
        {3, "T5", [this] { turnToPhone(); }},
        {7, "OnDoctor", [this] { show(PoliceMan); }},
        {3, "OnCallBt",
         [this] {
             show(CallButton);
             // `AttendCall` sets no speed of its own, so this is what makes the call run at normal
             // speed after the fast shots.
             timing::setScale(kNormalSpeed);
         }},
    });
}

void CS_Man::turnToPhone() const {
    cut(Cameras[2], Cameras[3]);
    setChecking(Characters[1], 2);
    // Only the rotation is taken from the marker; the caller stays where he stands.
    Characters[1]->setRotation(C2_Pos_Rot->rotation());
}

// Both parties start talking at once. The panels come up at 2 and 7 seconds and stay together
// until the caller hangs up at 15; the policeman follows at 17, and the next film takes over at
// 20. `PoliceMan` needs a first child, because that child holds the animator used here.
void CS_Man::AttendCall() {
    pickUpPhone(Characters[1]);
    pickUpPhone(PoliceMan->child(0));
    play({
        {2, "First", [this] { show(First); }},
        {5, "Second", [this] { show(Second); }},
        {8, "CallerHangsUp",
         [this] {
             cut({First, Second}, {});
             hangUp(Characters[1]);
         }},
        {2, "PoliceHangUp", [this] { hangUp(PoliceMan->child(0)); }},
        {3, "Next_T",
         [this] {
             cut({PoliceMan, object()}, {Next});
         }},
    });
}

void M_Truck::onCreate() {
    show(C_1t);
    show(rescue::chosenHero(Robot, Spider));
    // The truck cameras go round 0, 1, 2, 3 and back to 0, which is hidden at 18.1 seconds for the
    // gunman. T8 and T9 have no wait, so the shooting pose, muzzle and alarm start at that same
    // moment. T10 does nothing but wait: with T11's second it holds the shot for 3 seconds.
    play({
        {6, "T1", [this] { cut(C_1t, C_Temp); }},
        {2, "T2",
         [this] {
             cut({C_Temp}, {M_Trk, Mt_Cam[0]});
         }},
        {2, "T3", [this] { cut(Mt_Cam[0], Mt_Cam[1]); }},
        {2, "T4", [this] { cut(Mt_Cam[1], Mt_Cam[2]); }},
        {2, "T5", [this] { cut(Mt_Cam[2], Mt_Cam[3]); }},
        {2, "T6", [this] { cut(Mt_Cam[3], Mt_Cam[0]); }},
        {2.1f, "T7", [this] { cut(Mt_Cam[0], MT_man); }},
        {0, "T8", [this] { ani_Mt_man->setBool("Shoot", true); }},
        {0, "T9",
         [this] {
             playParticles(muzzle);
             show(Alam);
         }},
        {2, "T10"},
        {1, "T11",
         [this] {
             cut({MT_man, M_Trk}, {});
         }},
        {0, "T12",
         [this] {
             cut({}, {MtR_1, C_mid});
         }},
        {5, "T13",
         [this] {
             cut({MtR_1, C_mid}, {MtR_2, C_Sec});
         }},
        {5, "T14",
         [this] {
             cut({MtR_2, C_Sec}, {Tyre, C_tyre});
         }},
        {5, "T15", [this] { cut(C_tyre, Car_1); }},
        {5, "T16", [this] { cut(Car_1, Car_2); }},
        {5, "T17", [this] { cut(Car_2, Hc_1); }},
        {5, "T18",
         [this] {
             cut({Hc_1}, {C_Hc, Hc_2});
         }},
        {5, "T19", [this] { cut(object(), Next_Scene); }},
    });
}
