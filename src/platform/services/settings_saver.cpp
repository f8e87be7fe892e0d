#include <cstdio>
#include <exception>

#include "platform/core/system.h"
#include "platform/services/settings.h"
#include "platform/services/views.h"

namespace settings {

/// Flushes the settings when they are due, and tells the player once of each problem with them.
class Saver : public System {
public:
    ~Saver() override {
        try {
            flush();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The settings were not saved: %s\n", error.what());
        }
    }

    void run(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        if (timing::frameCount() % timing::kFramesPerSecond == 0) flush();
        if (problem() == told_) return;
        // A problem that has gone, such as a disk that has room again, takes its notice with it.
        if (problem().empty()) services::hideNotice(told_);
        told_ = problem();
        if (!told_.empty()) services::showNotice(told_);
    }

    void onSceneChange() override { flush(); }
    void onAppPause(bool /*paused*/) override { flush(); }

private:
    std::string told_;
};

}  // namespace settings

SYSTEM(settings::Saver);
