/*
 * Plays a second advert network, whose results go to a `Listener` instead of separate callbacks.
 * Two class-wide values carry its state: whether it has started, and which placements hold an
 * advert. `load` adds a placement once its result arrives, `show` takes it out again, and the
 * stage shared with the first network then puts the advert up.
 */
#include "platform/services/placement_network.h"

#include <set>

#include "platform/core/component.h"
#include "platform/services/advert_stage.h"
#include "platform/services/requests.h"

namespace services::placements {
namespace {

ClassWide<bool> initialised;
// A set, so loading a placement twice still leaves one advert, which one `show` uses up.
ClassWide<std::set<std::string>> loadedPlacements;

// Calls one listener method, or nothing if the listener has gone. The parameter types are deduced
// apart from the arguments, so a string literal can go to a method that takes a `std::string`.
template <class... Parameters, class... Arguments>
void tell(const Ref<Listener>& listener, void (Listener::*event)(Parameters...), const Arguments&... arguments) {
    if (listener) listener.as<Component>()->guarded("an advert's event", [&] { ((*listener).*event)(arguments...); });
}

}  // namespace

bool isSupported() { return true; }

bool isInitialised() { return initialised; }

void initialise(const std::string& gameId, bool testMode, Ref<Listener> listener) {
    const Plan plan = recordOnline(Request::PlacementStart, testMode ? gameId + " (test)" : gameId);
    // Queued without an owner, so the network's state changes even when the listener no longer
    // exists.
    deliver(plan.delay, [=] {
        initialised = plan.outcome == Outcome::Success;
        if (initialised) {
            tell(listener, &Listener::onInitialised);
        } else {
            tell(listener, &Listener::onInitialisationFailed, "INTERNAL_ERROR", "The network did not answer");
        }
    });
}

void load(const std::string& placement, Ref<Listener> listener) {
    const Plan plan = recordOnline(Request::PlacementLoad, placement);
    deliver(plan.delay, [=] {
        if (plan.outcome == Outcome::Success) {
            loadedPlacements->insert(placement);
            tell(listener, &Listener::onPlacementLoaded, placement);
        } else {
            tell(listener, &Listener::onLoadFailed, placement, "NO_FILL", "No advert is available");
        }
    });
}

void show(const std::string& placement, Ref<Listener> listener) {
    const Plan plan = record(Request::PlacementShow, placement);
    // The outer lambda runs within `show` and may borrow its variables; the inner one runs later
    // and has to copy them.
    const auto fail = [&](const char* error, const char* message) {
        deliver(plan.delay, [=] { tell(listener, &Listener::onShowFailed, placement, error, message); });
    };
    const AdvertStage::Showing showing{
        .rewarded = placement.starts_with("Rewarded"),
        .opened = [=] { tell(listener, &Listener::onShowStarted, placement); },
        .clicked = [=] { tell(listener, &Listener::onShowClicked, placement); },
        .closed =
            [=](bool watchedThrough) {
                // Only a rewarded advert closed before its countdown ends is `Skipped`; without a
                // countdown it is `Completed`.
                const Completion completion = watchedThrough ? Completion::Completed : Completion::Skipped;
                tell(listener, &Listener::onShowComplete, placement, completion);
            },
    };

    // The advert is taken out before the other checks, so it is spent even if the plan or the
    // stage then refuses it, and the placement must be loaded again.
    if (loadedPlacements->erase(placement) == 0) {
        fail("NOT_READY", "The placement is not loaded");
    } else if (plan.outcome != Outcome::Success) {
        fail("INTERNAL_ERROR", "The advert could not be opened");
    } else if (!systemOf<AdvertStage>().present(plan.delay, showing)) {
        fail("ALREADY_SHOWING", "Another advert is showing");
    }
}

}  // namespace services::placements
