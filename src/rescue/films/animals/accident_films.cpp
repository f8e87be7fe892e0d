/*
 * Witness films run as timed lists in which each delay counts from the step before. A cut hides
 * its first objects and shows its second, so a step has to name whatever earlier steps left in
 * view. After the accident the films turn to Dost and the call for help, through playDiscovery()
 * for the bear and through steps of their own for the others.
 */
#include "rescue/films/animals/accident_films.h"

#include "platform/animation/clip_player.h"

using namespace films;

COMPONENT(BearAccidentScene, WitnessFilm) { FIELDS(Ccam, Bcam, Acam, Dcam, Bear, bAni); }
COMPONENT(CatAccidentScene, WitnessFilm) { FIELDS(camCt, camCr, camM); }
COMPONENT(GazelleForget, WitnessFilm) { FIELDS(Gaz0, Gaz1, Gaz2, G2cam); }
COMPONENT(SheepStuck, WitnessFilm) { FIELDS(Sheep_0, Sheep_1, Sheep_2, Sta, mid, midMan, Dcam); }

void BearAccidentScene::onCreate() {
    enrol(instance);
    timing::setScale(kNormalSpeed);
    // Has to be set before onStart(), which plays on it and builds steps from it.
    bAni = clipsOf(Bear);
}

// Even steps show the car and odd ones the bear, up to the accident camera after nine glances, at
// 10.8 seconds. The bear drops at 12.3 and the driver follows at 13.8.
void BearAccidentScene::onStart() {
    constexpr float kGlance = 1.2f;
    const auto toCar = [this] { cut(Bcam, Ccam); };
    const auto toBear = [this] { cut(Ccam, Bcam); };
    toBear();
    bAni->play("run");
    play({
        {kGlance, "nxt0", toCar},
        {kGlance, "nxt1", toBear},
        {kGlance, "nxt2", toCar},
        {kGlance, "nxt3", toBear},
        {kGlance, "nxt4", toCar},
        {kGlance, "nxt5", toBear},
        {kGlance, "nxt6", toCar},
        {kGlance, "nxt7", toBear},
        {kGlance, "nxt8",
         [this] {
             cut({Ccam, Bcam}, {Acam});
         }},
        {1.5f, "nxt9", playing(bAni, "Death")},
        {1.5f, "wait", [this] { driverGetsOut(); }},
    });
}

void BearAccidentScene::driverGetsOut() {
    timing::setScale(kFastForward);
    cut({Acam}, {Dost, Dcam});
    setChecking(Dost, 1);
    // The callback undoes the fast-forward set above.
    playDiscovery(1, [] { timing::setScale(kNormalSpeed); });
}

// Seven steps of 4 seconds put the meeting at 28 seconds and the change to Dost at 34.
void CatAccidentScene::onStart() {
    constexpr float kGlance = 4;
    const auto toCar = [this] { cut(camCt, camCr); };
    const auto toCat = [this] { cut(camCr, camCt); };
    timing::setScale(kNormalSpeed);
    show(camCt);
    play({
        {kGlance, "CcS",
         [this] {
             // Also hides camM, which no step has shown yet, so the opening holds even if the
             // scene starts with it on.
             cut({camCt, camM}, {camCr});
         }},
        {kGlance, "CS", toCat},
        {kGlance, "CM", toCar},
        {kGlance, "CE", toCat},
        {kGlance, "CC", toCar},
        {kGlance, "CV", toCat},
        {kGlance, "MM",
         [this] {
             cut({camCr, camCt}, {camM});
         }},
        {6, "Oncc",
         [this] {
             cut({camCr, camCt, camM}, {Dost});
             timing::setScale(kFastForward);
         }},
        checking(1, "HeartAttack", 1),
        callerPhones(1),
        doctorAppears(7),
        buttonAppears(3),
    });
}

void GazelleForget::onCreate() {
    enrol(InsT);
    timing::setScale(kNormalSpeed);
}

void GazelleForget::onStart() {
    show(Gaz0);
    play({
        {6, "t1", [this] { cut(Gaz0, Gaz1); }},
        {10, "t2", [this] { cut(Gaz1, Gaz2); }},
        {6, "t3", [this] { cut(G2cam, Dost); }},
        checking(0, "t4", 1),
        {2, "wait"},
        callerPhones(0),
        doctorAppears(0.25f),
        buttonAppears(3),
    });
}

// The whole list is started here, so every object it names has to be assigned before creation. The
// sheep eats at 6 seconds, is swapped at 9 and 15, and the last shot closes at 25.
void SheepStuck::onCreate() {
    enrol(InsT);
    timing::setScale(kNormalSpeed);
    play({
        {6, "t1", [this] { playClip(Sheep_0, "Eat"); }},
        {3, "t2",
         [this] {
             cut({Sheep_0, Sta}, {Sheep_1});
         }},
        {6, "t3",
         [this] {
             cut({Sheep_1}, {mid, Sheep_2});
         }},
        {10, "t4",
         [this] {
             cut({mid, Sheep_2}, {});
         }},
        {0, "t5",
         [this] {
             // With no delay, this follows directly on the cut that clears the stuck sheep.
             timing::setScale(kFastForward);
             show(Dost);
         }},
        checking(10, "t6", 1),
        callerPhones(2),
        {0, "wait", [this] { cut(midMan, Dcam); }},
        doctorAppears(0.25f),
        buttonAppears(3),
    });
}
