/*
 * Stages a gas fire, a helicopter crash and a missile attack. `GasFireFilm` holds the fire's story
 * in two lists, `playFirstPart` and `NextW`, while its subclasses decide how cameras change, how
 * long the police take and which camera watches them. In `BombAttackScene` the missiles have a
 * list of their own, started by `ShootMisile`, and meet the main film in the camera `cb`.
 */
#include "rescue/films/city/fire_films.h"

#include "rescue/films/actors/cameras.h"
#include "rescue/films/hand_over.h"

using namespace films;

COMPONENT(GasFireFilm, PoliceFilm) {
    FIELDS(CamCar, CamS, CamM, CamE, CamFi, PCam, PoliceCamera, Cyc_Car, Cycender, Man, Dummy, Fire, PoliceCars,
           Police);
    OPERATIONS(NextW);
}
COMPONENT(CutScene_Fire, GasFireFilm) {}
COMPONENT(CutScene_Gazelle, GasFireFilm) {}
COMPONENT(CutScene_HeliCopter, PoliceFilm) { FIELDS(H1, H2, H3, Ch3, Cc, Blast, PoliceCars, Police); }
COMPONENT(BombAttackScene, PoliceFilm) {
    FIELDS(Fire, misile, explosion, cam1, cam2, CarCam, PoliceCamera, misilePoint1, misilePoint2, explosionPoints, cb,
           PoliceCars, Police);
    OPERATIONS(ShootMisile);
}

void GasFireFilm::playFirstPart() {
    timing::setScale(kNormalSpeed);
    play({
        {8, "c1", [this] { changeCamera(CamCar, CamS); }},
        {4, "c2", [this] { changeCamera(CamS, CamM); }},
        {1.5f, "cy", [this] { cut(Cyc_Car, Cycender); }},
    });
}

// Takes over from the state the first part leaves, with `Cycender` shown and `CamM` as the current
// camera, so it must not run earlier.
void GasFireFilm::NextW() {
    cut({Cycender}, {Man, Dummy});
    changeCamera(CamM, CamE);
    showAll(Fire);
    // `Poice_Come` has no action and only holds the fire shot for 8 seconds. The cars therefore
    // come at 10 seconds, and the policeman at 18 in `CutScene_Fire` or 27 in `CutScene_Gazelle`.
    play({
        {2, "CFok", [this] { changeCamera(CamE, CamFi); }},
        {8, "Poice_Come"},
        {0, "OnPoliceCars",
         [this] {
             // `CutScene_Gazelle` returns an empty reference here, so there the cars come with no
             // camera of their own.
             changeCamera(CamFi, policeCarsCamera());
             show(PoliceCars);
         }},
        {policeSeconds(), "PlayerOn",
         [this] {
             show(Police);
             changeCamera(policeCarsCamera(), PoliceCamera);
         }},
        doctorAppears(5),
        buttonAppears(0.5f),
    });
}

void CutScene_Fire::onStart() {
    enrol(InsT);
    show(CamCar);
    playFirstPart();
}

void CutScene_Gazelle::onStart() {
    InsT = this;
    // `CamCar` is not shown first, as it is in `CutScene_Fire`; the opening shot relies on that
    // camera being on already.
    playFirstPart();
}

void CutScene_Gazelle::OnPanel() { showInstructionPanel(); }

void CutScene_HeliCopter::onStart() {
    chooseRescuer(DoctorMan);
    timing::setScale(kNormalSpeed);
    play({
        {0, "T1", [this] { show(H1); }},
        {9.9f, "T2", [this] { cut(H1, H2); }},
        {9.9f, "T3", [this] { cut(H2, H3); }},
        {3, "OnPoliceCars",
         [this] {
             // Only the camera of the third shot goes; `H3` itself stays shown. The blast is
             // destroyed, not hidden, so it cannot be shown again.
             cut({Ch3}, {Cc, PoliceCars});
             destroy(Blast);
         }},
        {8, "PlayerOn", [this] { cut(Cc, Police); }},
        doctorAppears(4),
        buttonAppears(4),
    });
}

void BombAttackScene::onCreate() {
    enrol(InsT);
    timing::setScale(kNormalSpeed);
}

void BombAttackScene::onStart() {
    show(cam1);
    play({
        {2, "OnCamera"},
        {1, "ocam", [this] { cut(cam1, cam2); }},
        {13, "PlusCount", [this] { ++cb->count; }},
        {10, "Poice_Come"},
        {0, "OnPoliceCars",
         [this] {
             cut({Fire, cam2}, {PoliceCars});
         }},
        {15, "PlayerOn",
         [this] {
             cut({CarCam}, {Police, PoliceCamera});
         }},
        doctorAppears(5),
        buttonAppears(0.5f),
    });
}

// The four missiles leave at 3, 3.5, 4 and 4.5 seconds from alternating points. A point's pose is
// read when its step runs, so a missile starts from wherever the point has moved to by then. The
// explosions follow by the clock at 7.5 seconds, not on a hit. Slot 1 of `cb->targets` must
// already exist, since the last missile is assigned to it.
void BombAttackScene::ShootMisile() {
    if (!object().active()) return;
    play({
        {3, "MakeMisile", [this] { make(misile, misilePoint1); }},
        {0.5f, "MakeMisile2", [this] { make(misile, misilePoint2); }},
        {0.5f, "MakeMisile3", [this] { make(misile, misilePoint1); }},
        {0.5f, "MakeMisile4", [this] { cb->targets[1] = make(misile, misilePoint2); }},
        {3, "MakeExplosion", [this] { explode(); }},
    });
}

/// The copy lies under the film, so that it goes when the film does.
Ref<Object> BombAttackScene::make(const Ref<Object>& source, const Ref<Object>& point) const {
    return spawn(source, point->position(), point->rotation(), object());
}

void BombAttackScene::explode() const {
    for (const Ref<Object>& point : explosionPoints) make(explosion, point);
}
