#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/services/advert_network.h"

namespace ui {
class Rect;
class Text;
}  // namespace ui

// What the services put on the screen. Each view is the root of a template in content/templates.
namespace services {

/// Shows one poster at a time. All such views take the posters in turn between them.
class PosterView : public Component {
public:
    List<Ref<Object>> posters;

    void showNextPoster();

    DESCRIBED(PosterView);
};

/// A banner of any size.
class BannerView : public PosterView {
public:
    Ref<ui::Rect> panel;

    void place(BannerAnchor anchor);

    DESCRIBED(BannerView);
};

/// A full-screen advert.
class AdvertView : public PosterView {
public:
    Ref<Object> waiting;      ///< Shown until the reward is earned ...
    Ref<ui::Text> countdown;  ///< ... with the seconds left.
    Ref<Object> earned;

    void showReward(int secondsLeft);

private:
    void close();
    void click();

    DESCRIBED(AdvertView);
};

/// Scales a poster's layout down where the screen is narrower than it, as an upright one is.
class ShrinkToFit : public Component {
private:
    void onStart() override;

    DESCRIBED(ShrinkToFit);
};

/// The consent form. It goes away when it is answered.
class ConsentView : public Component {
public:
    std::function<void(bool agreed)> onAnswer;

    void answer(bool agreed);

    DESCRIBED(ConsentView);
};

/// A message that stays until the player dismisses it.
class NoticeView : public Component {
public:
    Ref<ui::Text> message;

private:
    void dismiss();

    DESCRIBED(NoticeView);
};

/// Takes the place of a screen that could not be built: it says why, and leads back to the menus or out of the game.
class FaultView : public Component {
public:
    Ref<ui::Text> message;
    Ref<Object> back;    ///< The way back, shown when there is a scene to go back to.
    int backScene = -1;  ///< The scene it leads to.

private:
    void goBack();
    void quit();

    DESCRIBED(FaultView);
};

/// Spawns a view, which outlives scenes.
template <class View>
Ref<View> openView(std::string_view templateName) {
    const Ref<Object> view = spawn(scenes::loadTemplate(templateName));
    scenes::keep(view);
    return view->get<View>();
}

/// Takes the place of any notice that is still up.
void showNotice(const std::string& message);
/// Takes the notice down if it still shows `message`.
void hideNotice(const std::string& message);
/// Shows the fault view, with a way back to `backScene` unless it is -1.
void showFault(const std::string& message, int backScene);

}  // namespace services
