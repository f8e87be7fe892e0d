#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

/// What screens ask of the advert service. Without a service every request does nothing.
namespace ads {

/// Seconds that an offer's cover shows before its advert.
inline constexpr float kOfferWait = 6;
/// Seconds after an interstitial until the next is loaded.
inline constexpr float kInterstitialReload = 1.5f;
/// The message of most coin grants.
inline constexpr auto kCoinsGranted = "You Have Got Successfully Coins.";

/// The service's last word on whether the network is reachable.
bool online();

/// The whole rewarded offer: loads an advert, shows the cover, and after the wait shows the advert and hides the cover.
/// `grant` runs if the reward is earned and `owner` still exists.
void offer(Component& owner, const Ref<Object>& cover, std::function<void()> grant);
void loadRewarded();
void showRewarded(Component& owner, std::function<void()> grant);
/// Runs `otherwise` when the grant has not run a second of game time later; game time stands still under an advert.
void showRewarded(Component& owner, std::function<void()> grant, std::function<void()> otherwise);
/// Shows a grant's message on the service's panel.
void announce(const std::string& message);

void loadInterstitial();
void showInterstitial();

/// Only while online and not yet loaded.
void preloadBanner();
void preloadRectangle();
/// Only while online.
void showBanner();
/// Shows the medium rectangle, or asks for a load. False when it is worth trying again.
bool showRectangle();
void hideRectangle();

}  // namespace ads
