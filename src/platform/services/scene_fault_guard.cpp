#include <cstdio>

#include "platform/core/system.h"
#include "platform/services/views.h"

namespace services {

/// Puts the fault view in the place of a screen that could not be built, so that the player is never left with an
/// empty window. The details are in the log.
class SceneFaultGuard : public System {
public:
    void onSceneFault(const std::string& message, int lastBuilt) override {
        constexpr const char* kPlainLine = "This screen could not be opened because of a fault in the game's files.";
        try {
            showFault(kPlainLine, lastBuilt);
        } catch (const Error& error) {
            std::fprintf(stderr, "%s (%s); and the fault view could not be shown: %s\n", kPlainLine, message.c_str(),
                         error.what());
        }
    }
};

}  // namespace services

SYSTEM(services::SceneFaultGuard);
