#pragma once

#include "platform/core/component.h"

namespace render {
class Texture;
}
namespace ui {
class Image;
}

/// An icon that cycles through pictures of other apps, also while hidden, and opens `Link`.
class ADsIconVq : public Component {
public:
    List<Shared<render::Texture>> Image;
    float tiMe = 4;  ///< Seconds per picture.
    std::string Link;
    int next = 0;
    int Current = 0;
    int maxi = 0;  ///< The number of pictures.

    virtual void Btn_myCall();

protected:
    void onEnable() override;
    void change();

    DESCRIBED(ADsIconVq);
};

/// A cycling icon that rests while hidden and opens the developer page.
class ADsIcon : public ADsIconVq {
public:
    bool xXx = false;  ///< Invisible and not clickable.

    void Btn_myCall() override;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(ADsIcon);
};

/// An icon that does not cycle, and opens the store page of one app.
class ADsIconswap : public ADsIconVq {
public:
    std::string Prefix;  ///< Empty stands for the store's address of an app page.
    std::string ID;      ///< The app's identifier.

private:
    void onEnable() override;

    DESCRIBED(ADsIconswap);
};

/// A banner that cycles through pictures, each with a link.
class SwapBannerImages : public Component {
public:
    Ref<ui::Image> sourceImg;
    List<Shared<render::Texture>> swapImges;
    List<std::string> urls;
    int count = 0;     ///< The next picture.
    int urlCount = 0;  ///< The picture on show.

    void GotoLink();

private:
    void onEnable() override;
    void onDisable() override;
    Routine cycle();

    DESCRIBED(SwapBannerImages);
};

/// Opens the link that a button gives it.
class CrossBannerCalling : public Component {
public:
    void GotoLink(const std::string& url);

    DESCRIBED(CrossBannerCalling);
};

/// Alternates two pictures.
class ShowSwap : public Component {
public:
    Ref<ui::Image> img;
    List<Shared<render::Texture>> sprites;

private:
    void onEnable() override;
    void onDisable() override;
    Routine alternate();

    DESCRIBED(ShowSwap);
};

/// Shows a promotion when it is enabled.
class OnAd : public Component {
public:
    Ref<Object> AdObject;

private:
    void onEnable() override;

    DESCRIBED(OnAd);
};
