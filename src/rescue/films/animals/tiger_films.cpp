/*
 * Two films of a tiger's attack swap cameras and whole sets of models, so that each stage has its
 * own animals already in place. TigerAtkHerun is one list of steps, with slow motion between
 * pounce() and fellPrey(). TigerLionFight runs two lists: the last step of the first calls
 * beginFight(), which points tAni and lAni at the fighting pair and starts the second. That one
 * drives the tiger through its TigerFight and ends in keeperComes().
 */
#include "rescue/films/animals/tiger_films.h"

#include "platform/animation/clip_player.h"
#include "platform/kits/tween/tween_component.h"
#include "rescue/films/actors/path_actors.h"

using namespace films;

COMPONENT(TigerAtkHerun, WitnessFilm) {
    FIELDS(MainCam, T_HCam, H_Cam, T_Cam, M_Cam, AT_Cam, AH_Cam, F_Cam, T_Her, T_Tig, Herun, Tiger, A_Her, A_Tig,
           Run_Tig, Dead, Sound);
    OPERATIONS(RunTig);
}
COMPONENT(TigerLionFight, WitnessFilm) {
    FIELDS(Tiger, Lion, TigerT, LionT, LastTiger, tAni, lAni, Tarcam1, Tarcam2, Lcam, Tcam, LaCam, TaCam, Midcam, Mccam,
           Lcam2, Lastcam, LastTigerCam, Dcam, MidCage, LastCage);
}

// The close-ups give way to the chase pair at 16.5 seconds, and that to the attack pair at 27.5,
// when pounce() slows time. The prey falls a second later in the list.
void TigerAtkHerun::onStart() {
    timing::setScale(kNormalSpeed);
    show(MainCam);
    play({
        {10.5f, "HerunIdl", [this] { cut(MainCam, T_Her); }},
        {3, "HerunIdlwait",
         [this] {
             cut({T_HCam}, {Sound, T_Tig});
         }},
        {3, "TigerIdel",
         [this] {
             cut({T_Her, T_Tig}, {H_Cam, Herun, Tiger});
         }},
        {3, "TigerCam", [this] { cut(H_Cam, T_Cam); }},
        {3, "TigerCammid", [this] { cut(T_Cam, M_Cam); }},
        {2, "TigerCamoff", [this] { cut(M_Cam, T_Cam); }},
        {3, "TigerCamoffT", [this] { pounce(); }},
        {1, "LastPy", [this] { fellPrey(); }},
        {1, "Final",
         [this] {
             playClip(A_Tig, "Eating");
             // A_Tig stays in view, eating, until RunTig() replaces it.
             cut({A_Her}, {Dead, F_Cam});
         }},
        {3, "wait",
         [this] {
             timing::setScale(kFastForward);
             cut(F_Cam, Dost);
             setChecking(Dost, 0);
         }},
        checking(0.2f, "HeartAttack", 0),
        callerLooks(0.2f),
        callerPhones(0.2f),
        doctorAppears(7),
        buttonAppears(3),
    });
}

void TigerAtkHerun::pounce() const {
    timing::setScale(kSlowMotion);
    cut({T_Cam, Herun, Tiger}, {A_Her, A_Tig});
}

void TigerAtkHerun::fellPrey() const {
    cut(AT_Cam, AH_Cam);
    playClip(A_Her, "Death");
    timing::setScale(kNormalSpeed);
}

void TigerLionFight::onCreate() {
    enrol(InsT);
    tAni = clipsOf(Tiger);
    lAni = clipsOf(Lion);
}

void TigerLionFight::onStart() {
    const auto toLion = [this] {
        bothAttack();
        // Serves two cuts: from the opening pair Lcam and Tcam, and later back from TaCam. Hence
        // all three are hidden.
        cut({Lcam, Tcam, TaCam}, {LaCam});
    };
    const auto toTiger = [this] {
        bothAttack();
        cut(LaCam, TaCam);
    };
    timing::setScale(kNormalSpeed);
    play({
        {6, "nxt0",
         [this] {
             cut({Tarcam1, Tarcam2}, {Lcam, Tcam});
         }},
        {2, "nxt1", toLion},
        {2, "nxt2", toTiger},
        {2, "nxt3", toLion},
        {2, "nxt4", toTiger},
        {2, "nxt5", [this] { cut(TaCam, Midcam); }},
        {5, "nxt6",
         [this] {
             cut(Midcam, Mccam);
             // The gate starts 21 seconds in, 4 seconds before the fighting pair takes over.
             MidCage->get<kits::Tween>()->setEnabled(true);
         }},
        {4, "nxt7", [this] { beginFight(); }},
    });
}

void TigerLionFight::bothAttack() const {
    tAni->play("Attack");
    lAni->play("Attack");
}

void TigerLionFight::beginFight() {
    // The fighting tiger strikes by its own part, from its appearing and when the film sets it on.
    const auto lionStrikes = [this] { lAni->play("Attack"); };
    // Both are rebound before the list below is built, because its death step takes lAni there and
    // then.
    tAni = clipsOf(TigerT);
    lAni = clipsOf(LionT);
    cut({Mccam, Lion, Tiger}, {LionT, TigerT});
    play({
        {1, "nxt8", lionStrikes},
        {1.2f, "nxt9", lionStrikes},
        {1.2f, "nxt10",
         [this, lionStrikes] {
             lionStrikes();
             TigerT->get<TigerFight>()->AttackNow();
         }},
        {1.2f, "nxt11"},
        {0.25f, "nxt12", playing(lAni, "Death")},
        {1, "nxt13",
         [this] {
             cut(TigerT, LastTiger);
             LastCage->get<kits::Tween>()->playReverse();
         }},
        {2, "nxt14", [this] { hide(Lcam2); }},
        {3, "wait", [this] { keeperComes(); }},
    });
}

void TigerLionFight::keeperComes() {
    timing::setScale(kFastForward);
    cut({Lastcam, LastTigerCam}, {Dost, Dcam});
    // The callback uses this film's members, so the film must still exist when it is called.
    playDiscovery(0, [this] {
        timing::setScale(kNormalSpeed);
        cut({LastTiger, LastTigerCam}, {});
    });
}
