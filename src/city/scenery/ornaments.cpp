/*
 * Keeps the coin label current and ends effects after a delay. Each component works by itself on
 * its own object, and the lifetime of myAutoDestroy comes from the city's controller.
 */
#include "city/scenery/ornaments.h"

#include "city/level/city_controller.h"
#include "platform/ui/text.h"
#include "progress/coins.h"

namespace {
constexpr float kCashRefreshPeriod = 0.1f;
constexpr float kDetachedLife = 6;
}  // namespace

COMPONENT(coinscollection, Component) { FIELDS(cash); }

void coinscollection::refresh() {
    cash->setText(std::to_string(coins::balance()));
    // Each refresh schedules the next, about ten a second.
    rearm(kCashRefreshPeriod, &coinscollection::refresh);
}

COMPONENT(FFFFFFFF, Component) {}

COMPONENT(myAutoDestroy, Component) {}

void myAutoDestroy::onEnable() { callAfter(static_cast<float>(city::game().my_Auto_Des_T), &myAutoDestroy::Auto_D); }

void myAutoDestroy::Auto_D() {
    // An object that is inactive by then is left alone.
    if (object().active()) destroy(object());
}

COMPONENT(ParentNull, Component) {}

void ParentNull::onEnable() {
    // Once detached, it no longer moves or ends with its former parent.
    object().setParent(nullptr);
    callAfter(kDetachedLife, &ParentNull::Off);
}

COMPONENT(instantiate, Component) { FIELDS(bullets); }

COMPONENT(check, Component) {}

COMPONENT(NewBehaviourScript, Component) {}
