/*
 * Takes a coin through its pick-up. A touch by the player or a vehicle hides it, flashes the HUD
 * and adds its worth to the stored level coins; timers then either destroy it or bring a ramp coin
 * back.
 */
#include "rescue/results/coin_pickups.h"

#include "platform/physics/colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "shell/launch/scene_setup.h"

namespace {

constexpr float kFlashSeconds = 0.7f;
constexpr float kReturnSeconds = 6;
constexpr int kGlowChild = 1;

void showFlash(bool shown) { setShown(Setting_Screen::seTsc->Coin->child(0), shown); }

}  // namespace

COMPONENT(coincollection, Component) {
    FIELDS(Ramp, Par, Main, prt, x);
    OPERATIONS(wait, Ramp_Wali);
}

// Switches only the mesh and the collider, so the coin can't be touched again while its object
// stays active.
void coincollection::setPresent(bool present) {
    sibling<render::MeshRenderer>()->setEnabled(present);
    sibling<physics::BoxCollider>()->setEnabled(present);
}

void coincollection::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Player") && !other.hasTag("Vehicle")) return;
    setPresent(false);
    showFlash(true);
    prt = spawn(Par, object().position(), math::kNoRotation);
    show(prt);
    // Added in 64 bits, since 2,147,483,647 + 1 would overflow an int before saturate could act.
    settings::setInt(keys::kLevelCoins, coins::saturate(std::int64_t{settings::getInt(keys::kLevelCoins)} + x));
    callAfter(kFlashSeconds, &coincollection::wait);
}

void coincollection::wait() {
    showFlash(false);
    if (!Ramp) {
        // This leads to onDestroy, which removes the holder `Main` as well.
        destroy(this);
        return;
    }
    hideAll({object(), Main->child(kGlowChild)});
    // The timer must keep running while the object is hidden. The coin is back about 0.7 + 6 = 6.7
    // seconds after the touch.
    callAfter(kReturnSeconds, &coincollection::Ramp_Wali);
}

void coincollection::Ramp_Wali() {
    showAll({object(), Main->child(kGlowChild)});
    setPresent(true);
}

COMPONENT(CoinPart, Component) {
    FIELDS(Par, Obj);
    OPERATIONS(Obj_Dest, End);
}

void CoinPart::onCreate() {
    insT = this;
    hide(Par);
}
