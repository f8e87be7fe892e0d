#include "rescue/films/film.h"

#include "rescue/films/hand_over.h"
#include "rescue/level/choices.h"

COMPONENT(Film, Timeline) {
    FIELDS(Robot, Spider);
    OPERATIONS(OnPanel, rescuer, caller);
}
COMPONENT(CallFilm, Film) {
    FIELDS(DoctorMan, CallButton);
    OPERATIONS(OnDoctor, OnCallBt);
}
COMPONENT(PoliceFilm, CallFilm) { FIELDS(PoliceMan); }
COMPONENT(WitnessFilm, CallFilm) { FIELDS(Dost); }

void Film::OnPanel() { films::requestSkip(); }

void Film::chooseRescuer(Ref<Object>& chosen) const {
    if (const Ref<Object> hero = rescue::chosenHero(Robot, Spider)) chosen = hero;
}

Timeline::Step CallFilm::checking(float delay, const char* name, int stage) {
    return {delay, name, [this, stage] { films::setChecking(caller(), stage); }};
}

void CallFilm::OnDoctor() { show(DoctorMan); }

void CallFilm::OnCallBt() { show(CallButton); }

Timeline::Step CallFilm::doctorAppears(float delay) {
    return {delay, "OnDoctor", [this] { OnDoctor(); }};
}

Timeline::Step CallFilm::buttonAppears(float delay) {
    return {delay, "OnCallBt", [this] { OnCallBt(); }};
}

void WitnessFilm::playDiscovery(int firstStage, std::function<void()> beforeDoctor) {
    play({
        checking(1, "HeartAttack", firstStage),
        checking(2, "waitKK", 1),
        checking(2, "SetCharacterAnim", 2),
        {7, "OnDoctor", std::move(beforeDoctor)},
        doctorAppears(0),
        buttonAppears(3),
    });
}
