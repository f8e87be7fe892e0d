/*
 * Police films that cut through the zoo on a timed list and call on the actors when their moment
 * comes. AnimalShootScene adds two loops beside its list, rep() for the shot and nxt11() for the
 * blood, which restart their particles by booking themselves again. CrocoAccidentScene depends on
 * timing between objects, since the elephant runs a short timeline of its own while the film goes
 * on.
 */
#include "rescue/films/animals/zoo_films.h"

#include "platform/animation/clip_player.h"
#include "platform/kits/tween/tween_component.h"
#include "rescue/films/actors/path_actors.h"

using namespace films;

COMPONENT(AnimalShootScene, PoliceFilm) {
    FIELDS(Start_Cam, Zoo_Cam, Mou_Cam, Stop_Cam, CarCam, SM_cam, Bcam, Pcam, Stop_Man, SniperMan, Zebra, zAni,
           FireEffect, Bulit, Blood, Blood_Ef1, Blood_Ef2, P_Car);
}
COMPONENT(CrocoAccidentScene, PoliceFilm) {
    FIELDS(cam, Zoo1, Zoo2, Zoo3, Zebra, Croco, Ele1, Ele2, Cage1, Cage2, P_Car, zr, cc, ee);
}

namespace {

// Ten restarts a second, for both loops.
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

void AnimalShootScene::onCreate() {
    enrol(InsT);
    zAni = clipsOf(Zebra);
}

// The shot falls at 49.8 seconds and the zebra at 55.2. Time stays slow from the shot until the
// police car is shown at 57.7.
void AnimalShootScene::onStart() {
    timing::setScale(kNormalSpeed);
    show(CarCam);
    play({
        {2.5f, "nxt0", [this] { cut(CarCam, Start_Cam); }},
        {2.5f, "nxt1", [this] { cut(Start_Cam, Zoo_Cam); }},
        {2.5f, "nxt2", [this] { cut(Zoo_Cam, CarCam); }},
        {12, "nxt3", [this] { cut(CarCam, Mou_Cam); }},
        {8, "nxt4", [this] { cut(Mou_Cam, CarCam); }},
        {6, "nxt5",
         [this] {
             // Stop_Man outlasts this camera: he is hidden 5.3 seconds later, in the second step
             // after this.
             cut({CarCam}, {Stop_Cam, Stop_Man});
         }},
        {2, "nxt6", [this] { cut(Stop_Cam, SniperMan); }},
        {3.3f, "nxt7", [this] { hide(Stop_Man); }},
        {11, "nxt8", [this] { fire(); }},
        {5.4f, "nxt9", [this] { fellZebra(); }},
        {0, "nxt10",
         [this] {
             cut({}, {Blood, Blood_Ef1, Blood_Ef2});
             // The effects are shown first, then started. The loop booked in fellZebra() takes
             // over 0.1 seconds after the fall.
             bleed();
         }},
        {2.5f, "nxt12",
         [this] {
             timing::setScale(kNormalSpeed);
             cut(Bcam, P_Car);
         }},
        {5, "nxt13", [this] { cut(Pcam, PoliceMan); }},
        {0.1f, "HeartAttack"},
        callerLooks(0.1f),
        callerPhones(0.1f),
        doctorAppears(0.1f),
        buttonAppears(3),
    });
}

void AnimalShootScene::fire() {
    timing::setScale(kSlowMotion);
    cut({SM_cam}, {FireEffect, Bulit});
    rep();
}

void AnimalShootScene::fellZebra() {
    callAfter(kRepeatSeconds, &AnimalShootScene::nxt11);
    zAni->play("Death");
    cut({FireEffect, Bulit}, {});
}

void AnimalShootScene::bleed() const {
    playParticles(Blood_Ef1);
    playParticles(Blood_Ef2);
}

// Each call books the next, so one call from fire() is enough; a second would run another loop
// beside it.
void AnimalShootScene::rep() {
    playParticles(FireEffect);
    callAfter(kRepeatSeconds, &AnimalShootScene::rep);
}

void AnimalShootScene::nxt11() {
    bleed();
    callAfter(kRepeatSeconds, &AnimalShootScene::nxt11);
}

// The list cam needs at least eight entries, as the film uses the indices 0 to 7.
void CrocoAccidentScene::onCreate() {
    enrol(InsT);
    timing::setScale(kNormalSpeed);
    show(cam[0]);
    zr = clipsOf(Zebra);
    cc = clipsOf(Croco);
    ee = clipsOf(Ele2);
}

void CrocoAccidentScene::onStart() {
    show(Zoo1);
    play({
        {10, "nxt0",
         [this] {
             cut({cam[0]}, {cam[1], Zoo2});
         }},
        {10, "nxt1",
         [this] {
             cut({cam[1]}, {cam[2], Zoo3});
         }},
        {10, "nxt2",
         [this] {
             cut({cam[2]}, {cam[3], Zebra});
         }},
        {1, "nxt3",
         [this] {
             cut({cam[3]}, {cam[4], Croco});
         }},
        {8, "nxt4",
         [this] {
             cut({Ele1, cam[4], Cage1}, {cam[5], Ele2, Cage2});
         }},
        {1.4f, "nxt5", [this] { zebraFlees(); }},
        {2, "nxt7", [this] { Ele2->get<ElephantAttack>()->Attack(); }},
        {3, "nxt6", [this] { Croco->get<CrocoAccident>()->Hit(); }},
        {0, "nxt8",
         [this] {
             // The elephant's own timeline sets "Run" 1.9 seconds after its strike, at 44.3. This
             // clip has to come later, here at 45.4, or "Run" would replace it.
             ee->play("Run Attack");
             cut(cam[5], cam[6]);
         }},
        {2, "nxt9",
         [this] {
             cut({cam[6]}, {cam[7], P_Car});
         }},
        {5.2f, "wait", [this] { cut(cam[7], PoliceMan); }},
        callerPhones(0),
        doctorAppears(0.1f),
        buttonAppears(3),
    });
}

void CrocoAccidentScene::zebraFlees() {
    zr->play("Trot");
    // Enabled together with the clip, so that the tween and the trot begin in the same step.
    Zebra->get<kits::Tween>()->setEnabled(true);
}
