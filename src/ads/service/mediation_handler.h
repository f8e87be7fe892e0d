/*
 * Declares what an advert service must offer and keeps the load states that its handlers share. A
 * service fills in the pure virtual calls, and the short banner calls at the end forward to them.
 * A reward travels as a small object that knows its owner, so it can be held until the advert is
 * over and called then.
 */
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/services/advert_network.h"

/// The load state of one kind of advert.
enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };

/// What the game asks of an advert service.
class MediationHandler : public Component {
public:
    using Position = services::BannerAnchor;

    /// What a rewarded advert pays: an operation of a component. It does nothing once that component is gone.
    class RewardUserDelegate {
    public:
        // Has no owner, so calling it does nothing.
        RewardUserDelegate() = default;
        RewardUserDelegate(Component& owner, std::function<void()> grant) : owner_(owner), grant_(std::move(grant)) {}
        // Owner is deduced from the method pointer alone, since type_identity_t takes the first
        // argument out of deduction. An object of a derived class can therefore be passed with a
        // method of its base. The lambda keeps a plain reference, which is usable only because the
        // call operator tests owner_ first.
        template <class Owner>
        RewardUserDelegate(std::type_identity_t<Owner>& owner, void (Owner::*grant)())
            : RewardUserDelegate(owner, [&owner, grant] { (owner.*grant)(); }) {}

        void operator()() const;

    private:
        Ref<Component> owner_;
        std::function<void()> grant_;
    };

    // These states are static, so there is one of each for the whole program and not one per
    // handler.
    static inline ClassWide<AdLoadingStatus> iAdStatus;  ///< Interstitial.
    static inline ClassWide<AdLoadingStatus> smallBannerStatus;
    static inline ClassWide<AdLoadingStatus> smallAdaptiveBannerStatus;
    static inline ClassWide<AdLoadingStatus> smallSmartBannerStatus;
    static inline ClassWide<AdLoadingStatus> mediumBannerStatus;
    static inline ClassWide<AdLoadingStatus> vAdStatus;   ///< Video.
    static inline ClassWide<AdLoadingStatus> rAdStatus;   ///< Rewarded.
    static inline ClassWide<AdLoadingStatus> riAdStatus;  ///< Rewarded interstitial.
    static inline ClassWide<AdLoadingStatus> aoAdStatus;  ///< App-open.

    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsMediumBannerReady() = 0;
    virtual bool IsSmallBannerReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadSmallBanner() = 0;
    virtual void LoadMediumBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadAppOpenAd() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowSmallBanner(Position position) = 0;
    virtual void ShowMediumBanner(Position position) = 0;
    virtual void HideSmallBannerEvent() = 0;
    virtual void HideMediumBannerEvent() = 0;
    /// `reward` may run inside this call, later, or never.
    virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
    virtual void ShowAppOpenAd() = 0;
    virtual void SHowBannerAfterAppOpenAd() = 0;
    virtual void showLoading() = 0;

    // Not virtual: an override of ShowSmallBanner serves this name too.
    void ShowSbanner(Position position) { ShowSmallBanner(position); }
    void ShowMbanner(Position position) { ShowMediumBanner(position); }
    void hideSmallBanner() { HideSmallBannerEvent(); }
    void hideMediumBanner() { HideMediumBannerEvent(); }

    DESCRIBED(MediationHandler);
};
