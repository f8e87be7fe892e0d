/*
 * Sick animals are shown through a row of clips on one clip player, after which the film goes to
 * fast-forward and hands over to playDiscovery(). The player is fetched in onCreate() and must be
 * there before onStart(), which builds its steps from it. Each delay is the time before its own
 * clip, so how long a clip is seen depends on the next row.
 */
#include "rescue/films/animals/sick_films.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

using namespace films;

COMPONENT(CutSceneBeariLL, WitnessFilm) { FIELDS(Bear, Temp, Obj, brAni); }
COMPONENT(CutSceneTigeriLL, WitnessFilm) { FIELDS(Tiger, Cam, Dcam, tAni); }
COMPONENT(CutSceneZebraiLL, WitnessFilm) { FIELDS(Zebra, Cam, Dcam, zAni); }

namespace {

// Passed to playDiscovery() as its callback, to end the fast-forward set just before.
void slowToNormal() { timing::setScale(kNormalSpeed); }

}  // namespace

void CutSceneBeariLL::onCreate() {
    enrol(InsT);
    brAni = clipsOf(Bear);
}

// The clips for four legs come before "4LegsTo2Legs" and those for two legs after it, so a new
// clip belongs on the matching side. As an example of the timing, "paralysed" starts at 17 seconds
// and is seen for 4, the delay of the row below it.
void CutSceneBeariLL::onStart() {
    timing::setScale(kNormalSpeed);
    setChecking(Dost, 1);
    brAni->play("idle4Legs");
    play({
        {2, "nxt0", playing(brAni, "walk")},
        {1, "nxt1", playing(brAni, "run")},
        {1, "nxt2", playing(brAni, "idle4Legs")},
        {1, "nxt3", playing(brAni, "4LegsClawsAttackL")},
        {1, "nxt4", playing(brAni, "4LegsClawsAttackR")},
        {1, "nxt5", playing(brAni, "4LegsBiteAttack")},
        {2, "nxt6", playing(brAni, "4LegsTo2Legs")},
        {1, "nxt7", playing(brAni, "getHitR")},
        {1, "nxt8", playing(brAni, "getHitL")},
        {1, "nxt9", playing(brAni, "punchL")},
        {1, "nxt10", playing(brAni, "punchR")},
        {1, "nxt11", playing(brAni, "punchFrontal")},
        {1, "nxt12", playing(brAni, "2LegsBiteAttack")},
        {2, "nxt13", playing(brAni, "paralysed")},
        {4, "nxt14", playing(brAni, "2LegsGetHit")},
        {1, "nxt15", playing(brAni, "2LegsDeath")},
        {0.5f, "nxt16",
         [this] {
             // The swap comes half a second after the death clip starts, at 22.5 seconds, without
             // waiting for the clip to end.
             cut(Bear, Temp);
             animatorOf(Obj)->setEnabled(true);
         }},
        {1, "wait",
         [this] {
             timing::setScale(kFastForward);
             show(Dost);
             playDiscovery(0);
         }},
    });
}

void CutSceneTigeriLL::onCreate() {
    enrol(InsT);
    tAni = clipsOf(Tiger);
}

// No step touches the tiger for the first 12 seconds. It then strikes four times, a second apart,
// eats at 17 and lies down at 21.
void CutSceneTigeriLL::onStart() {
    timing::setScale(kNormalSpeed);
    setChecking(Dost, 1);
    play({
        {12, "nxt0", playing(tAni, "Run")},
        {1, "nxt1", playing(tAni, "Attack Paw")},
        {1, "nxt2", playing(tAni, "Attack")},
        {1, "nxt3", playing(tAni, "Attack Paw")},
        {1, "nxt4", playing(tAni, "Attack")},
        {1, "nxt5", playing(tAni, "Eating")},
        {4, "nxt6", playing(tAni, "Start  Rest")},
        {3, "wait",
         [this] {
             timing::setScale(kFastForward);
             cut(Cam, Dcam);
             playDiscovery(0, slowToNormal);
         }},
    });
}

void CutSceneZebraiLL::onCreate() {
    enrol(InsT);
    zAni = clipsOf(Zebra);
}

void CutSceneZebraiLL::onStart() {
    timing::setScale(kNormalSpeed);
    setChecking(Dost, 1);
    play({
        {2, "nxt0", playing(zAni, "Trot")},
        {6.5f, "nxt1", playing(zAni, "Hit Left")},
        {2, "nxt2", playing(zAni, "Death")},
        {1, "nxt3"},
        {1, "wait",
         [this] {
             timing::setScale(kFastForward);
             cut({Cam}, {Dost, Dcam});
             playDiscovery(0, slowToNormal);
         }},
    });
}
