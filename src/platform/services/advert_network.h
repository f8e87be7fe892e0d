#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/services/requests.h"

/// The first advert network, which mediates for others. Its adverts are the game's own posters.
/// Every callback ends with the `owner` that was given for it.
namespace services {

/// How the start of one mediated network went.
struct AdapterStatus {
    bool ready = false;
    std::string description;
};
/// By the adapter's class name.
using Adapters = std::map<std::string, AdapterStatus>;

/// May be called again. Loads do not have to wait for it.
void startAdverts(Component& owner, std::function<void(const Adapters&)> done);
/// Tells the mediated partner network whether the player has consented.
void setPartnerConsent(bool consented);

enum class BannerSize { Standard, MediumRectangle, Adaptive };
enum class BannerAnchor { Top, Bottom, BottomLeft, BottomRight };

/// A load request; it has no options.
struct AdvertRequest {};

class BannerView;

/// An advert at the edge of the screen, above the interface and across scenes. It is visible once loaded unless
/// hidden, and loads a new poster now and then. Make it with `Shared<Banner>::make`; dropping it destroys it.
class Banner : public std::enable_shared_from_this<Banner> {
public:
    Banner(Component& owner, std::string unit, BannerSize size, BannerAnchor anchor);
    ~Banner();
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void load(AdvertRequest request = {});
    /// Raises an error when the network refuses.
    void show();
    void hide();
    void setAnchor(BannerAnchor anchor);
    bool visible() const { return loaded_ && !hidden_; }
    BannerAnchor anchor() const { return anchor_; }

    std::function<void()> onLoaded;  ///< Again at each refresh.
    std::function<void(const std::string& error)> onLoadFailed;

private:
    void after(float delay, std::function<void()> step);
    void finishLoad(Outcome outcome);
    void updateView();

    Ref<Component> owner_;
    std::string unit_;
    BannerSize size_;
    BannerAnchor anchor_;
    bool loaded_ = false;
    bool hidden_ = false;
    int loads_ = 0;  ///< Counts the loads, so that a new one supersedes what an earlier one left pending.
    Ref<BannerView> view_;
};

enum class AdvertKind { Interstitial, Rewarded, AppOpen };

/// A loaded advert that fills the screen once. While it is up the app is paused and game time stands still.
class FullScreenAdvert : public std::enable_shared_from_this<FullScreenAdvert> {
public:
    using Loaded = std::function<void(Shared<FullScreenAdvert>, const Failure&)>;
    using Earned = std::function<void(int amount, const std::string& type)>;

    /// `done` gets an advert, an error, or neither.
    static void load(Component& owner, AdvertKind kind, const std::string& unit, AdvertRequest request, Loaded done);

    FullScreenAdvert(Component& owner, AdvertKind kind, std::string unit);

    bool canShow() const { return !used_; }
    /// Fails to open when it was shown before or another advert is up.
    void show(Earned earned = {});
    /// It can no longer be shown. If it is already up, it runs to its end and raises its events.
    void destroy();
    std::string response() const;

    // Looked up when the event is delivered. In order: opened, impression, paid, (clicked), earned, closed.
    std::function<void()> onOpened;
    std::function<void()> onImpression;
    std::function<void(std::int64_t millionths, const std::string& currency)> onPaid;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;

private:
    template <class Handler, class... Arguments>
    void raise(const Handler& handler, const Arguments&... arguments);

    Ref<Component> owner_;
    AdvertKind kind_;
    std::string unit_;
    bool used_ = false;
};

}  // namespace services
