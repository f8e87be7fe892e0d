/*
 * Turns a list of steps into delayed calls, and drops those still waiting when disabled.
 */
#include "rescue/films/timeline.h"

COMPONENT(Timeline, Component) { FIELDS(lastStep); }

void Timeline::play(Strand steps) {
    float time = 0;
    for (Step& step : steps) {
        time += step.delay;
        // Steps before the first delay run inside `play`, before it returns.
        if (time == 0) {
            perform(step);
        } else {
            callAfter(time, [this, due = std::move(step)] { perform(due); });
        }
    }
}

void Timeline::perform(const Step& step) {
    lastStep = step.name;
    if (step.action) step.action();
}

void Timeline::onDisable() {
    stopAllRoutines();
    cancelAllCalls();
}
