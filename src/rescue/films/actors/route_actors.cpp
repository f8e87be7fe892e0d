/*
 * Walkers pass a destination to their navigation agent through headFor(), and the other methods
 * hold or release them by switching that agent off or on. GoToDestination2, SheepSaved and
 * TigerEscape repeat the request on every frame, so a destination that moves is followed; their
 * count must be a valid index into the list from the first frame.
 */
#include "rescue/films/actors/route_actors.h"

#include "platform/animation/clip_player.h"
#include "platform/navigation/agent.h"
#include "rescue/films/direction.h"
#include "rescue/films/hand_over.h"

using namespace films;

COMPONENT(GoToDestination2, Component) { FIELDS(destinationPoints, count); }
COMPONENT(SetCivillianDestination, Timeline) { FIELDS(dest); }
COMPONENT(SheepSaved, Component) { FIELDS(destinations, count); }
COMPONENT(TigerEscape, Component) { FIELDS(destinationPoints, count); }

namespace {

void headFor(const Object& walker, const Ref<Object>& destination) {
    const Ref<nav::Agent> agent = walker.get<nav::Agent>();
    // Skipping a disabled agent lets onFrame() keep calling while the walker is held.
    if (agent->enabled()) agent->setDestination(destination->position());
}

}  // namespace

void GoToDestination2::onFrame() { headFor(object(), destinationPoints[count]); }

Routine GoToDestination2::collapse() {
    co_await until::seconds(2.5f);
    playClip(object(), "Death");
    // From here on headFor() does nothing, so the walker stays where it fell. The instruction
    // follows 4.2 seconds after the start.
    sibling<nav::Agent>()->setEnabled(false);
    co_await until::seconds(1.7f);
    writeInstruction();
    showInstructionPanel();
}

void SetCivillianDestination::onStart() {
    play({{7.8f, "Check", [this] { Check(); }}});
}

void SetCivillianDestination::Check() {
    if (object().hasTag("Dead")) {
        setFlag(object(), "Death", true);
        show(object().findChild("blood"));
        return;
    }
    // Must come before headFor(), which would otherwise drop the destination, and here it is
    // requested just once.
    sibling<nav::Agent>()->setEnabled(true);
    headFor(object(), dest);
    setFlag(object(), "Run", true);
}

void SheepSaved::onFrame() { headFor(object(), destinations[count]); }

void TigerEscape::onStart() { clipsOf(object())->setClipSpeed("Run", 0.7f); }

void TigerEscape::onFrame() { headFor(object(), destinationPoints[count]); }

void TigerEscape::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("Player") || other.object().name() == "Vehicle") {
        sibling<physics::BoxCollider>()->setEnabled(false);
        // Frees the tiger: the next onFrame() gets past the check in headFor().
        sibling<nav::Agent>()->setEnabled(true);
        playClip(object(), "Run");
    } else if (other.hasTag("Destiny")) {
        hide(object());
    }
}
