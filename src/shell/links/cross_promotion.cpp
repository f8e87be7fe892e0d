/*
 * Rotates promotional pictures and opens the links behind them. The icons re-arm a delayed call
 * after each picture, while the banner and the two-picture swap run routines that stop on disable.
 * The icon variants override onEnable or Btn_myCall to change the cycling or the link.
 */
#include "shell/links/cross_promotion.h"

#include "platform/render/texture.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/links/links.h"

namespace {

constexpr float kBannerSeconds = 3;
constexpr float kSwapSeconds = 0.5f;

}  // namespace

COMPONENT(ADsIconVq, Component) {
    FIELDS(Image, tiMe, Link, next, Current, maxi);
    OPERATIONS(Btn_myCall);
}

void ADsIconVq::onEnable() {
    maxi = Image.count();
    next = 0;
    change();
}

void ADsIconVq::change() {
    // With no pictures this returns before the modulo by a maxi of 0, and no further call is
    // armed.
    if (!Image.has(next)) return;
    Current = next;
    sibling<ui::Image>()->picture = Image[Current];
    next = (next + 1) % maxi;
    rearm(tiMe, &ADsIconVq::change);
}

void ADsIconVq::Btn_myCall() { device::openLink(Link); }

COMPONENT(ADsIcon, ADsIconVq) { FIELDS(xXx); }

void ADsIcon::onEnable() {
    if (!xXx) {
        ADsIconVq::onEnable();
        return;
    }
    sibling<ui::Image>()->setEnabled(false);
    sibling<ui::Button>()->setEnabled(false);
    object().child(0)->get<ui::Image>()->setEnabled(false);
}

// The base class keeps its call armed while disabled; cancelling it here rests the cycle until
// onEnable restarts it at picture 0.
void ADsIcon::onDisable() { cancelCalls(&ADsIcon::change); }

void ADsIcon::Btn_myCall() {
    Link = links::targets().developerPage;
    ADsIconVq::Btn_myCall();
}

COMPONENT(ADsIconswap, ADsIconVq) { FIELDS(Prefix, ID); }

// Leaving out the base onEnable is what keeps this icon from cycling.
void ADsIconswap::onEnable() { Link = (Prefix.empty() ? links::targets().appPagePrefix : Prefix) + ID; }

COMPONENT(SwapBannerImages, Component) {
    FIELDS(sourceImg, swapImges, urls, count, urlCount);
    OPERATIONS(GotoLink);
}

void SwapBannerImages::onEnable() {
    count = 0;
    urlCount = 0;
    startRoutine(cycle());
}

void SwapBannerImages::onDisable() { stopAllRoutines(); }

Routine SwapBannerImages::cycle() {
    // With fewer than two pictures the routine ends at once and urlCount stays 0, so a click opens
    // the first link, if there is one.
    while (swapImges.count() > 1) {
        sourceImg->picture = swapImges[count];
        // During the wait count already points to the next picture, so a click needs this separate
        // index.
        urlCount = count;
        count = (count + 1) % swapImges.count();
        co_await until::seconds(kBannerSeconds);
    }
}

void SwapBannerImages::GotoLink() {
    if (urls.has(urlCount)) device::openLink(urls[urlCount]);
}

COMPONENT(CrossBannerCalling, Component) { OPERATIONS(GotoLink); }

void CrossBannerCalling::GotoLink(const std::string& url) { device::openLink(url); }

COMPONENT(ShowSwap, Component) { FIELDS(img, sprites); }

void ShowSwap::onEnable() { startRoutine(alternate()); }

void ShowSwap::onDisable() { stopAllRoutines(); }

Routine ShowSwap::alternate() {
    // Waits before the first change, then next alternates 0, 1, 0. The index is not checked, so
    // sprites needs two entries.
    for (int next = 0;; next = 1 - next) {
        co_await until::seconds(kSwapSeconds);
        img->picture = sprites[next];
    }
}

COMPONENT(OnAd, Component) { FIELDS(AdObject); }

void OnAd::onEnable() { show(AdObject); }
