/*
 * Runs the screens that fill a wait: a countdown that calls itself each second, a routine that
 * puts an interstitial between two panels, and a loading view taken away after a moment. Their
 * enable or start hooks set them going. The interstitial's two ways, with and without a
 * connection, meet in `skip`, which swaps the panels.
 */
#include "shell/loading/waiting_screens.h"

#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"

namespace {

constexpr auto kSkipFirstLoading = "GM_FPS_D";
/// Long enough for a screen's first, slow pictures, which draw its models for the first time; a longer wait only
/// keeps the player from a menu that is ready.
constexpr float kFirstLoadingSeconds = 0.6f;

}  // namespace

COMPONENT(Loading_Reward, AdvertPlacement) {
    FIELDS(Game, unLock, Min_Time, Max_Time, val, Num);
    OPERATIONS(chk);
}

void Loading_Reward::onEnable() {
    val = Max_Time;
    if (Game && !unLock) hmrbann();
    chk();
}

void Loading_Reward::onDisable() {
    if (Game && !unLock) mrbann();
    // Without this a pending tick could join the countdown of the next opening and make it run
    // fast.
    cancelAllCalls();
}

void Loading_Reward::chk() {
    // With `Max_Time` 5 and `Min_Time` 2 this shows 4 at once, then 3 and 2 a second apart, and a
    // second later 0.
    if (val > Min_Time) {
        Num->setText(std::to_string(--val));
        callAfter(1, &Loading_Reward::chk);
    } else {
        Num->setText("0");
    }
}

COMPONENT(Load_RewardVq, Component) {
    FIELDS(AD, Timer, tIme, This_P, Next_P, AD_wala, PausePanel);
    OPERATIONS(skip, chk, task_laod, task_show);
}

void Load_RewardVq::onEnable() {
    AD = false;
    if (device::reachable()) {
        startRoutine(playAdvert());
    } else {
        skip();
    }
}

void Load_RewardVq::onDisable() { AD = false; }

Routine Load_RewardVq::playAdvert() {
    AD = true;
    // The load gets `Timer` seconds to finish: at 5 and 6 the advert is shown after 5 seconds and
    // the panels swap 1 second later.
    task_laod();
    co_await until::realSeconds(Timer);
    task_show();
    co_await until::realSeconds(tIme - Timer);
    chk();
}

void Load_RewardVq::chk() {
    if (AD) ads::hideRectangle();
    skip();
}

void Load_RewardVq::skip() {
    hide(This_P);
    show(Next_P);
}

COMPONENT(ForFPSLoading, Component) {
    FIELDS(loading, menuPanel);
    OPERATIONS(OffLoading);
}

void ForFPSLoading::onStart() {
    if (settings::getInt(kSkipFirstLoading) != 0) {
        OffLoading();
    } else {
        callAfter(kFirstLoadingSeconds, &ForFPSLoading::OffLoading);
    }
}

void ForFPSLoading::OffLoading() {
    hide(loading);
    show(menuPanel);
}

COMPONENT(ShowTip, Component) { FIELDS(text, tips, n); }

void ShowTip::onStart() {
    n = rng::range(0, tips.count());
    // An empty list has no entry to pick, so the text stays as it is.
    if (tips.has(n)) text->setText(tips[n]);
}

COMPONENT(Ondisableloadingnative, Component) { FIELDS(native); }

void Ondisableloadingnative::onDisable() { hide(native); }

COMPONENT(HideNative, Component) {}
