/*
 * Lets the player change form at points along the road. A trigger that a suitable form enters
 * starts the `RoadTimer` and shows the panel; when the count reaches zero the timer calls
 * `AD_Watching` on the `RoadAddmanager`, which closes the panel and has the level controller swap
 * the forms. Leaving the trigger, or hiding it, stops the count.
 */
#include "city/forms/roadside_point.h"

#include <algorithm>

#include "ads/requests.h"
#include "city/level/city_controller.h"
#include "platform/ui/text.h"

namespace {

constexpr int kCountdownStart = 4;
constexpr float kTick = 1;

/// What a form's object and its collider's object are called.
struct FormNames {
    Form form;
    std::string_view object;
    std::string_view collider;
};

constexpr FormNames kNames[] = {
    {Form::Hero, "Spidy", "Spidy"},         {Form::Monster, "Makkdi", "Makkdi"},   {Form::Dino, "Dino", "Dino"},
    {Form::Car, "CarRun", "CarRun(Clone)"}, {Form::FlyingCar, "CarFly", "CarFly"}, {Form::Tank, "Tank", "Tank(Clone)"},
};

// `kind` picks the column to search, since a form's object and its collider's object can differ:
// the car is "CarRun" in one and "CarRun(Clone)" in the other. An unknown name gives no form.
std::optional<Form> formNamed(const std::string& name, std::string_view FormNames::*kind) {
    const auto* found = std::ranges::find(kNames, name, kind);
    return found == std::end(kNames) ? std::nullopt : std::optional(found->form);
}

}  // namespace

std::optional<Form> RoadsideKind::destination() const {
    if (spidy) return Form::Hero;
    if (makkdi) return Form::Monster;
    if (dino) return Form::Dino;
    if (car) return Form::Car;
    if (flyC) return Form::FlyingCar;
    if (tank) return Form::Tank;
    return std::nullopt;
}

COMPONENT(RoadAddmanager, RewardedOffer) {
    FIELDS(spidy, makkdi, dino, car, flyC, tank, heli, All_transform, AD_Wala_Pannel, _Player, _Distance, gpuim_new);
    OPERATIONS(AD_Watching, AD_Skip, Trasform);
}

void RoadAddmanager::onEnable() {
    RewardedOffer::onEnable();
    gpuim_new = GamePlayUIManagernew::gpuim_new;
    showAll(All_transform);
    hide(AD_Wala_Pannel);
    rearm(kTick, &RoadAddmanager::showWhatIsNear);
}

void RoadAddmanager::showWhatIsNear() {
    rearm(kTick, &RoadAddmanager::showWhatIsNear);
    for (const Ref<Object>& part : All_transform) {
        setShown(part, math::distance(part->position(), _Player->position()) <= _Distance);
    }
}

void RoadAddmanager::AD_Watching() {
    hide(Reward);
    AD_Skip();
    Trasform();
}

void RoadAddmanager::AD_Skip() {
    // `heli` is asked about separately because `destination` has no form for it.
    if (destination() || heli) hide(AD_Wala_Pannel);
}

void RoadAddmanager::Trasform() {
    if (!ads::online()) return;
    // Hidden only until the next check of `showWhatIsNear`, which shows again those that are near.
    hideAll(All_transform);

    const std::optional<Form> from = formNamed(gpuim_new->Main_Player->name(), &FormNames::object);
    // An unknown present form, or a point without a destination, changes nothing, yet `AD_LS`
    // still runs.
    if (const std::optional<Form> to = destination(); from && to) gpuim_new->transform(*from, *to);
    AD_LS();
}

void RoadAddmanager::Chk_Coins() {
    ads::announce("You Got Successfully Transform Player.");
    hide(Reward);
}

COMPONENT(RoadTimer, Component) { FIELDS(Chk, TimeR, Time_Text, ram, gpuim_new); }

void RoadTimer::onEnable() {
    gpuim_new = GamePlayUIManagernew::gpuim_new;
    gpuim_new->Btn_Road_Ui(false);
    TimeR = kCountdownStart;
    tick();
}

void RoadTimer::onDisable() {
    // Leaves the timer idle and full for its next use, and gives back the controls that `onEnable`
    // hid.
    Chk = false;
    TimeR = kCountdownStart;
    cancelAllCalls();
    if (gpuim_new) gpuim_new->Btn_Road_Ui(true);
}

void RoadTimer::tick() {
    callAfter(kTick, &RoadTimer::tick);
    // The tick goes on while idle, so setting `Chk` is enough to start the count. Clearing it only
    // pauses: `TimeR` is refilled when the timer is enabled or disabled.
    if (!Chk) return;
    // Lowered before it is shown, so from 4 the player reads 3, 2, 1, 0.
    Time_Text->setText(std::to_string(--TimeR));
    if (TimeR > 0) return;
    ram->AD_Watching();
    Chk = false;
}

COMPONENT(RoadTriger, Component) { FIELDS(spidy, makkdi, dino, car, flyC, tank, heli, ram, rt, Stop, Child); }

void RoadTriger::onEnable() {
    Stop = city::game().Need_Stop;
    Child = object().child(0);
    setShown(Child, Stop);
}

// A hidden trigger hears no exit, which would leave the countdown open and the controls hidden.
void RoadTriger::onDisable() {
    if (rt && ram) arm(false);
}

bool RoadTriger::accepts(const physics::Collider& other) const {
    const std::optional<Form> visitor = formNamed(other.object().name(), &FormNames::collider);
    // Things that are no form, and a visitor that already has the destination's form, are ignored.
    // A point without a destination accepts nobody.
    return visitor && destination() && visitor != destination();
}

void RoadTriger::onTriggerEnter(physics::Collider& other) {
    if (accepts(other)) arm(true);
}

void RoadTriger::onTriggerExit(physics::Collider& other) {
    if (accepts(other)) arm(false);
}

void RoadTriger::arm(bool armed) {
    rt->Chk = armed;
    setShown(ram->AD_Wala_Pannel, armed);
}
