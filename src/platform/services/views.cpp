/*
 * Registers the service views and carries out what they do on the screen. Adverts pass their
 * buttons on to the advert stage, while the consent, notice and fault views destroy their own
 * object. showNotice and showFault reuse a view that is already up and open one only when they
 * find none.
 */
#include "platform/services/views.h"

#include "platform/core/app.h"
#include "platform/services/advert_stage.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

COMPONENT(services::PosterView, Component) { FIELDS(posters); }

COMPONENT(services::BannerView, services::PosterView) { FIELDS(panel); }

COMPONENT(services::AdvertView, services::PosterView) {
    FIELDS(waiting, countdown, earned);
    OPERATIONS(close, click);
}

COMPONENT(services::ShrinkToFit, Component) {}

COMPONENT(services::ConsentView, Component) { OPERATIONS(answer); }

COMPONENT(services::NoticeView, Component) {
    FIELDS(message);
    OPERATIONS(dismiss);
}

COMPONENT(services::FaultView, Component) {
    FIELDS(message, back, backScene);
    OPERATIONS(goBack, quit);
}

namespace services {
namespace {

ClassWide<int> postersShown;

Vec2 screenFractionOf(BannerAnchor anchor) {
    switch (anchor) {
        case BannerAnchor::Top:
            return {0.5f, 1};
        case BannerAnchor::Bottom:
            return {0.5f, 0};
        case BannerAnchor::BottomRight:
            return {1, 0};
        case BannerAnchor::BottomLeft:
            break;
    }
    return {0, 0};
}

}  // namespace

void PosterView::showNextPoster() {
    // The count is shared by all poster views and keeps rising: with 3 posters, a count of 7 shows
    // index 1. An empty list is left out, as it would mean a remainder by zero.
    if (!posters.empty()) showOnly(posters, (*postersShown)++ % posters.count());
}

void BannerView::place(BannerAnchor anchor) {
    const Vec2 fraction = screenFractionOf(anchor);
    panel->setAnchors(fraction, fraction);
    // With the pivot at the same fractions as the anchors, the panel lies inside its corner or
    // edge whatever its size.
    panel->setPivot(fraction);
    panel->setAnchoredPosition({0, 0});
}

void AdvertView::showReward(int secondsLeft) {
    setShown(waiting, secondsLeft > 0);
    setShown(earned, secondsLeft <= 0);
    countdown->text = std::to_string(secondsLeft);
}

void AdvertView::close() { systemOf<AdvertStage>().close(); }

void AdvertView::click() { systemOf<AdvertStage>().click(); }

void ShrinkToFit::onStart() {
    const float room = object().parent()->get<ui::Rect>()->area().size().x;
    // A layout 1000 wide in 800 of room is scaled to 0.8; with room to spare it stays at 1.
    object().setLocalScale(Vec3(std::min(1.0f, room / sibling<ui::Rect>()->area().size().x)));
}

void ConsentView::answer(bool agreed) {
    // The callback is taken out before it runs, so a second answer finds nothing to call.
    if (onAnswer) std::exchange(onAnswer, nullptr)(agreed);
    destroy(object());
}

void NoticeView::dismiss() { destroy(object()); }

void showNotice(const std::string& message) {
    Ref<NoticeView> view = scenes::findFirst<NoticeView>();
    if (!view) view = openView<NoticeView>("Notice");
    view->message->text = message;
}

void FaultView::goBack() {
    // The view is kept across scenes, so loading one would not take it away.
    destroy(object());
    scenes::load(backScene);
}

void FaultView::quit() { app::quit(); }

void showFault(const std::string& message, int backScene) {
    Ref<FaultView> view = scenes::findFirst<FaultView>();
    if (!view) view = openView<FaultView>("Fault");
    view->message->text = message;
    view->backScene = backScene;
    view->back->setShown(backScene >= 0);
}

void hideNotice(const std::string& message) {
    const Ref<NoticeView> view = scenes::findFirst<NoticeView>();
    // Comparing the text spares a newer notice that has taken this one's place.
    if (view && view->message->text == message) destroy(view->object());
}

}  // namespace services
