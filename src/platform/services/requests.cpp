/*
 * Stands between the service calls and their results. `record` files a request and returns the
 * plan for its outcome and delay; the caller passes its result to `deliver`, and `Queue` runs it
 * in the services phase of a later frame. Plans are kept outside the queue and stay until
 * `resetPlans`.
 */
#include "platform/services/requests.h"

#include <map>

#include "platform/core/component.h"
#include "platform/core/system.h"
#include "platform/services/device.h"

namespace services {
namespace {

std::map<Request, Plan>& plans() {
    static std::map<Request, Plan> chosen;
    return chosen;
}

// A plan that was set wins; otherwise showing a full-screen advert has no delay and other requests
// get the default plan.
Plan planFor(Request request) {
    if (const auto chosen = plans().find(request); chosen != plans().end()) return chosen->second;
    const bool opensAdvert = request == Request::AdvertShow || request == Request::PlacementShow;
    return opensAdvert ? Plan{.delay = 0} : Plan{};
}

}  // namespace

/// The record of requests and the queue of results, which it empties once a frame.
class Queue : public System {
public:
    void run(Phase phase) override {
        if (phase != Phase::Services) return;
        // A result may deliver another one. That is due at least one frame ahead, so the loop
        // ends.
        while (!results.empty() && results.begin()->first <= timing::frameCount()) {
            // Taken out of the map before it runs, so the result can add to the map; the extracted
            // node keeps the function alive during the call.
            results.extract(results.begin()).mapped()();
        }
    }

    std::multimap<std::int64_t, std::function<void()>> results;  ///< By frame; equal ones in the order given.
    std::map<Request, std::vector<std::string>> requests;
};

void setPlan(Request request, Plan plan) { plans()[request] = plan; }

void resetPlans() { plans().clear(); }

// A request that was never made gets an empty list.
const std::vector<std::string>& asked(Request request) { return systemOf<Queue>().requests[request]; }

Plan record(Request request, std::string detail) {
    constexpr size_t kMostKept = 1000;
    std::vector<std::string>& details = systemOf<Queue>().requests[request];
    // At 1000 entries the oldest makes room, so long runs do not grow the record without end.
    if (details.size() == kMostKept) details.erase(details.begin());
    details.push_back(std::move(detail));
    return planFor(request);
}

Plan recordOnline(Request request, std::string detail) {
    Plan plan = record(request, std::move(detail));
    // Being offline overrides even a plan that was set, but keeps its delay.
    if (!device::reachable()) plan.outcome = Outcome::Failure;
    return plan;
}

void deliver(float delay, std::function<void()> result) {
    // A delay of 0 rounds to 0 frames and is raised to 1, so a result never runs inside the call
    // that asked for it.
    const int frames = std::max(1, math::roundToInt(delay * timing::kFramesPerSecond));
    systemOf<Queue>().results.emplace(timing::frameCount() + frames, std::move(result));
}

// Holds a `Ref` and tests it at delivery, so the result is dropped if the owner has gone by then.
void deliver(Component& owner, float delay, std::function<void()> result) {
    deliver(delay, [owner = Ref<Component>(owner), result = std::move(result)] {
        if (owner) owner->guarded("a service's result", result);
    });
}

}  // namespace services

SYSTEM(services::Queue);
