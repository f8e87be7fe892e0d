/*
 * Describes the probe and its data types, so that scene text can set the fields and call the
 * operations, and writes the probe's calls to the journal. Enable and disable note themselves
 * before running their bindings, so entries caused by a binding come after them.
 */
#include "platform/core/probe.h"

RECORD(ProbePart) { FIELDS(size, anchor); }

ASSET(ProbeAsset, Asset) { FIELDS(weight); }

COMPONENT(Probe, Component) {
    FIELDS(number, mood, color, mask, target, friendProbe, parts, sharedPart, asset);
    FIELDS(whenEnabled, whenDisabled, notesTicks, delay, Next_Scene);
    OPERATIONS(note, ping, useTarget, spawnTarget, vanish);
}

void ProbeAsset::onLoaded() {
    if (weight < 0) raiseError("the weight is negative");
}

void Probe::note(const std::string& what) { *journal += (journal->empty() ? "" : " ") + object().name() + "." + what; }

void Probe::pingEveryFrame() {
    ++number;
    // The delay is the length of the current frame, so the call comes due again one frame later.
    callAfter(timing::delta(), &Probe::pingEveryFrame);
}

void Probe::onEnable() {
    note("enable");
    whenEnabled.run();
}

void Probe::onDisable() {
    note("disable");
    whenDisabled.run();
}

void Probe::onFrame() {
    if (notesTicks) note("frame");
}

void Probe::onPhysicsStep() {
    if (notesTicks) note("step");
}

void Probe::onLateFrame() {
    if (notesTicks) note("late");
}
