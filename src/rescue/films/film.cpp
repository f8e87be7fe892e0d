/*
 * Builds the ending of an emergency's film as timed steps for `Timeline` to run. The step builders
 * only pair a delay with an action, so nothing happens until `play` gets them. The caller's
 * reactions go through `films::setChecking`, while the rescuer and the call button are simply
 * shown.
 */
#include "rescue/films/film.h"

#include "rescue/films/hand_over.h"
#include "rescue/level/choices.h"

COMPONENT(Film, Timeline) {
    FIELDS(Robot, Spider);
    OPERATIONS(OnPanel, rescuer, caller);
}
COMPONENT(CallFilm, Film) {
    FIELDS(DoctorMan, CallButton);
    OPERATIONS(waitKK, SetCharacterAnim, OnDoctor, OnCallBt);
}
COMPONENT(PoliceFilm, CallFilm) { FIELDS(PoliceMan); }
COMPONENT(WitnessFilm, CallFilm) { FIELDS(Dost); }

void Film::OnPanel() { films::requestSkip(); }

void Film::chooseRescuer(Ref<Object>& chosen) const {
    // With no hero chosen, `chosen` keeps the object it already had.
    if (const Ref<Object> hero = rescue::chosenHero(Robot, Spider)) chosen = hero;
}

Timeline::Step CallFilm::checking(float delay, const char* name, int stage) {
    // `caller()` is asked when the step runs, not when it is built.
    return {delay, name, [this, stage] { films::setChecking(caller(), stage); }};
}

void CallFilm::waitKK() { films::setChecking(caller(), 1); }

void CallFilm::SetCharacterAnim() { films::setChecking(caller(), 2); }

void CallFilm::OnDoctor() { show(DoctorMan); }

void CallFilm::OnCallBt() { show(CallButton); }

Timeline::Step CallFilm::callerLooks(float delay) {
    return {delay, "waitKK", [this] { waitKK(); }};
}

Timeline::Step CallFilm::callerPhones(float delay) {
    return {delay, "SetCharacterAnim", [this] { SetCharacterAnim(); }};
}

Timeline::Step CallFilm::doctorAppears(float delay) {
    return {delay, "OnDoctor", [this] { OnDoctor(); }};
}

Timeline::Step CallFilm::buttonAppears(float delay) {
    return {delay, "OnCallBt", [this] { OnCallBt(); }};
}

void WitnessFilm::playDiscovery(int firstStage, std::function<void()> beforeDoctor) {
    // Delays add up: the witness reacts at 1 s, looks at 3 and phones at 5; `beforeDoctor` and the
    // rescuer share 12, and the button follows at 15. An empty `beforeDoctor` is skipped.
    play({
        checking(1, "HeartAttack", firstStage),
        callerLooks(2),
        callerPhones(2),
        {7, "OnDoctor", std::move(beforeDoctor)},
        doctorAppears(0),
        buttonAppears(3),
    });
}
