/*
 * Keeps things in step with the hero: two followers copy his ground position on physics steps, and
 * a label measures its distance again and again through delayed calls.
 */
#include "openworld/widgets/followers.h"

#include "platform/ui/text.h"

namespace {

constexpr float kMeasurePeriod = 0.01f;

// Takes over the ground position only: a hero at (3, 7, 5) and a height of 40 give (3, 40, 5).
void placeInLineWith(Object& follower, const Object& followed, float height) {
    follower.setPosition(math::flat(followed.position()) + math::kUp * height);
}

}  // namespace

COMPONENT(TPC_Minimap, Component) { FIELDS(TP_PRS, TP_Mini_Cam, Y); }

void TPC_Minimap::onPhysicsStep() { placeInLineWith(*TP_Mini_Cam, *TP_PRS, Y); }

COMPONENT(TPC_Shadow, Component) { FIELDS(TP_PRS, TP_Shedow, Y); }

void TPC_Shadow::onPhysicsStep() { placeInLineWith(*TP_Shedow, *TP_PRS, Y); }

COMPONENT(TPC_Btn_Follow, Component) { FIELDS(Follow, Active); }

void TPC_Btn_Follow::follow(bool active) {
    Active = active;
    setShown(Follow, active);
}

COMPONENT(TPc_D_P2P, Component) { FIELDS(_Player, _Hud, _Main, _txt, my_Distance, xXx); }

void TPc_D_P2P::Distance() {
    if (!_Hud) {
        hide(_Main);
        return;
    }
    my_Distance = math::distance(_Player->position(), _Hud->position());
    xXx = static_cast<int>(my_Distance);
    _txt->setText(std::to_string(xXx));
    // Each measurement books the next, so the chain ends by itself once `_Hud` is gone.
    callAfter(kMeasurePeriod, &TPc_D_P2P::Distance);
}
