#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Component;

/// The services are local: they need no network and send nothing anywhere. What is asked of them is recorded, and
/// their results arrive through one queue on the main loop, never inside the request.
namespace services {

/// Each thing that can be asked of a service.
enum class Request {
    AdvertStart,
    PartnerConsent,
    BannerLoad,
    BannerShow,
    InterstitialLoad,
    RewardedLoad,
    AppOpenLoad,
    AdvertShow,
    PlacementStart,
    PlacementLoad,
    PlacementShow,
    ConsentUpdate,
    ConsentFormLoad,
    ConsentFormShow,
    UpdateInfo,
    UpdateStart,
    Analytics,
    NotificationChannel,
    Notification,
    Link,
    Share,
    Vibration,
    KeepAwake,
};

/// `Empty` is a load of a full-screen advert that gives neither advert nor error; elsewhere it is a failure.
enum class Outcome { Success, Failure, Empty };

/// How a kind of request is answered.
struct Plan {
    Outcome outcome = Outcome::Success;
    float delay = 0.1f;  ///< Real seconds.
};

/// What went wrong, or nothing.
using Failure = std::optional<std::string>;

/// Plans outlive an app instance.
void setPlan(Request request, Plan plan);
void resetPlans();
/// The details of the latest requests of a kind in this run, oldest first.
const std::vector<std::string>& asked(Request request);

// For the services themselves.

/// Records a request and returns its plan.
Plan record(Request request, std::string detail = {});
/// Like `record`, for a request that fails while the network is out of reach.
Plan recordOnline(Request request, std::string detail = {});
/// Runs `result` in a later frame, whatever the time scale.
void deliver(float delay, std::function<void()> result);
/// The same, unless `owner` has gone by then.
void deliver(Component& owner, float delay, std::function<void()> result);

}  // namespace services
