/*
 * Plays the part of an advert network: a request is recorded, the plan that comes back fixes its
 * outcome and delay, and the result arrives later through the frame queue. A banner has its own
 * view and keeps reloading after its first success, while a load counter discards steps left by
 * older loads. A full-screen advert has no view; it hands its callbacks to `AdvertStage`, which
 * takes one advert at a time.
 */
#include "platform/services/advert_network.h"

#include "platform/services/advert_stage.h"
#include "platform/services/views.h"

namespace services {
namespace {

constexpr const char* kNoFill = "No advert is available";
constexpr float kBannerRefreshSeconds = 45;

const char* templateOf(BannerSize size) {
    if (size == BannerSize::Standard) return "StandardBanner";
    return size == BannerSize::Adaptive ? "AdaptiveBanner" : "RectangleBanner";
}

Request loadRequestOf(AdvertKind kind) {
    if (kind == AdvertKind::Interstitial) return Request::InterstitialLoad;
    return kind == AdvertKind::Rewarded ? Request::RewardedLoad : Request::AppOpenLoad;
}

}  // namespace

void startAdverts(Component& owner, std::function<void(const Adapters&)> done) {
    const Plan plan = record(Request::AdvertStart);
    const bool ready = plan.outcome == Outcome::Success;
    const AdapterStatus status{ready, ready ? "Ready" : "Timed out"};
    const Adapters adapters{{"LocalMobileAds", status}, {"LocalApplovinAdapter", status}};
    deliver(owner, plan.delay, [=] { done(adapters); });
}

void setPartnerConsent(bool consented) { record(Request::PartnerConsent, consented ? "yes" : "no"); }

Banner::Banner(Component& owner, std::string unit, BannerSize size, BannerAnchor anchor)
    : owner_(owner), unit_(std::move(unit)), size_(size), anchor_(anchor) {}

Banner::~Banner() {
    if (view_) destroy(view_->object());
}

void Banner::load(AdvertRequest /*request*/) {
    const Plan plan = recordOnline(Request::BannerLoad, unit_);
    // Counted before `after` captures the number. If a second load raises it to 2 while the first
    // is pending, the first one's step still holds 1 and is dropped.
    ++loads_;
    after(plan.delay, [this, plan] { finishLoad(plan.outcome); });
}

void Banner::show() {
    if (record(Request::BannerShow, unit_).outcome != Outcome::Success) raiseError("The banner cannot be shown");
    hidden_ = false;
    updateView();
}

void Banner::hide() {
    hidden_ = true;
    updateView();
}

void Banner::setAnchor(BannerAnchor anchor) {
    anchor_ = anchor;
    updateView();
}

// Runs `step` only if the banner still exists and no newer load has begun. The steps capture a
// bare `this`, so the locked pointer has to last through the call; it also lets a handler drop the
// banner.
void Banner::after(float delay, std::function<void()> step) {
    if (!owner_) return;
    deliver(*owner_, delay, [weak = weak_from_this(), load = loads_, step = std::move(step)] {
        if (const auto self = weak.lock(); self && self->loads_ == load) step();
    });
}

void Banner::finishLoad(Outcome outcome) {
    const bool succeeded = outcome == Outcome::Success;
    loaded_ = loaded_ || succeeded;
    // A failed refresh keeps the old poster and still plans the next try, whereas a failed first
    // load plans nothing. This comes before the handlers, so a `load` made by one of them
    // supersedes this refresh.
    if (loaded_) after(kBannerRefreshSeconds, [this] { load(); });
    if (!succeeded) {
        if (onLoadFailed) onLoadFailed(kNoFill);
        return;
    }
    if (view_) view_->showNextPoster();
    updateView();
    if (onLoaded) onLoaded();
}

void Banner::updateView() {
    // The view is made when the banner is first visible, so one that loads while hidden gets none
    // until `show`.
    if (!view_ && visible() && !scenes::unloading()) {
        view_ = openView<BannerView>(templateOf(size_));
        view_->showNextPoster();
    }
    if (!view_) return;
    view_->place(anchor_);
    view_->object().setShown(visible());
}

void FullScreenAdvert::load(Component& owner, AdvertKind kind, const std::string& unit, AdvertRequest /*request*/,
                            Loaded done) {
    const Plan plan = recordOnline(loadRequestOf(kind), unit);
    Shared<FullScreenAdvert> advert;
    if (plan.outcome == Outcome::Success) advert = Shared<FullScreenAdvert>::make(owner, kind, unit);
    // An outcome that is neither success nor failure leaves both the advert and the error empty.
    const Failure failure = plan.outcome == Outcome::Failure ? Failure(kNoFill) : Failure();
    deliver(owner, plan.delay, [=] { done(advert, failure); });
}

FullScreenAdvert::FullScreenAdvert(Component& owner, AdvertKind kind, std::string unit)
    : owner_(owner), kind_(kind), unit_(std::move(unit)) {}

// Callers pass the member itself, so a handler set after `show` is still found. Without a handler
// or a living owner the event is dropped.
template <class Handler, class... Arguments>
void FullScreenAdvert::raise(const Handler& handler, const Arguments&... arguments) {
    if (handler && owner_) owner_->guarded("an advert's event", [&] { handler(arguments...); });
}

void FullScreenAdvert::show(Earned earned) {
    const Plan plan = record(Request::AdvertShow, unit_);
    const auto self = shared_from_this();  // Lets a handler drop its own advert.
    const AdvertStage::Showing showing{
        .rewarded = kind_ == AdvertKind::Rewarded,
        .opened =
            [self] {
                self->raise(self->onOpened);
                self->raise(self->onImpression);
                self->raise(self->onPaid, 0, "USD");  // The game's own posters earn nothing.
            },
        .clicked = [self] { self->raise(self->onClicked); },
        .closed =
            [self, earned](bool watchedThrough) {
                // An advert without a countdown also counts as watched through; `raise` ignores an
                // empty `earned`.
                if (watchedThrough) self->raise(earned, 1, "Reward");
                self->raise(self->onClosed);
            },
    };

    Failure failure;
    // Marks the advert as used before the other checks, so one that fails to open cannot be shown
    // again either.
    if (std::exchange(used_, true)) {
        failure = "The advert has been used";
    } else if (plan.outcome != Outcome::Success) {
        failure = "The advert could not be opened";
    } else if (!systemOf<AdvertStage>().present(plan.delay, showing)) {
        failure = "Another advert is showing";
    }
    if (failure) deliver(plan.delay, [self, failure] { self->raise(self->onFailedToOpen, *failure); });
}

void FullScreenAdvert::destroy() { used_ = true; }

std::string FullScreenAdvert::response() const { return "poster for " + unit_; }

}  // namespace services
