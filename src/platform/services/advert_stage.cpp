/*
 * Runs one full-screen advert from `present` through `open` and `close` to `finish`. `showing_` is
 * filled from the first of these to the last, so the stage also counts as taken during the delay,
 * when there is no view yet.
 */
#include "platform/services/advert_stage.h"

#include "platform/core/app.h"
#include "platform/services/views.h"

SYSTEM(services::AdvertStage);

namespace services {

bool AdvertStage::present(float delay, Showing showing) {
    if (showing_) return false;
    showing_ = std::move(showing);
    deliver(delay, [this] { open(); });
    return true;
}

void AdvertStage::close() {
    if (view_) deliver(*view_, 0, [this] { finish(); });
}

void AdvertStage::click() {
    if (view_) deliver(*view_, 0, showing_->clicked);
}

void AdvertStage::run(Phase phase) {
    if (phase == Phase::Services && view_ && showing_->rewarded) view_->showReward(secondsLeft());
}

void AdvertStage::open() {
    view_ = openView<AdvertView>("FullScreenAdvert");
    view_->showNextPoster();
    openedAtFrame_ = timing::frameCount();
    showing_->opened();
    app::notifyPause(true);
    timing::setHeld(true);
}

void AdvertStage::finish() {
    destroyNow(view_->object());
    timing::setHeld(false);
    // Must come before the reset, because `secondsLeft` reads `showing_`. A handler that presents
    // another advert here is refused, as the stage is still taken.
    showing_->closed(secondsLeft() <= 0);
    showing_.reset();
    app::notifyPause(false);
}

// After 1.5 seconds the cast leaves 1, so 2 remain; past the end the result goes below zero.
int AdvertStage::secondsLeft() const {
    if (!showing_->rewarded) return 0;
    return kRewardSeconds - static_cast<int>((timing::frameCount() - openedAtFrame_) / timing::kFramesPerSecond);
}

}  // namespace services
