#pragma once

#include <functional>
#include <optional>

#include "platform/core/ref.h"
#include "platform/core/system.h"

namespace services {

class AdvertView;

/// The place for the one full-screen advert, of either network, that can be up at a time. It pauses the app after
/// the advert has opened and resumes it after the advert has closed.
class AdvertStage : public System {
public:
    /// How long a rewarded advert must be watched.
    static constexpr int kRewardSeconds = 3;

    /// An advert to put up, and what it wants to be told.
    struct Showing {
        bool rewarded = false;
        std::function<void()> opened;
        std::function<void()> clicked;
        std::function<void(bool watchedThrough)> closed;
    };

    /// Opens the advert after `delay`. Returns false when another is up or on its way.
    bool present(float delay, Showing showing);
    bool isUp() const { return static_cast<bool>(view_); }

    // What the player does. Both take effect in the next frame.
    void close();
    void click();

    void run(Phase phase) override;

private:
    void open();
    void finish();
    int secondsLeft() const;

    std::optional<Showing> showing_;
    Ref<AdvertView> view_;
    std::int64_t openedAtFrame_ = 0;
};

}  // namespace services
