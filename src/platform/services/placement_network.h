#pragma once

#include <string>

#include "platform/core/ref.h"

/// The second advert network. It knows only full-screen adverts, by the name of their placement; one whose name
/// begins with "Rewarded" has a countdown.
namespace services::placements {

enum class Completion { Completed, Skipped };

/// Inherited by a component that uses the network.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void onInitialised() = 0;
    virtual void onInitialisationFailed(const std::string& error, const std::string& message) = 0;
    virtual void onPlacementLoaded(const std::string& placement) = 0;
    virtual void onLoadFailed(const std::string& placement, const std::string& error, const std::string& message) = 0;
    virtual void onShowFailed(const std::string& placement, const std::string& error, const std::string& message) = 0;
    virtual void onShowStarted(const std::string& /*placement*/) {}
    virtual void onShowClicked(const std::string& /*placement*/) {}
    virtual void onShowComplete(const std::string& placement, Completion completion) = 0;
};

bool isSupported();
bool isInitialised();
void initialise(const std::string& gameId, bool testMode, Ref<Listener> listener);
/// Accepted before the initialisation has ended.
void load(const std::string& placement, Ref<Listener> listener);
/// Uses up the placement's advert; fails when it has none.
void show(const std::string& placement, Ref<Listener> listener);

}  // namespace services::placements
