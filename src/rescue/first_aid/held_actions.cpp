// The level manager's two held actions: pumping a heart and spraying a fire.

#include <optional>

#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "rescue/actors/rescuer.h"
#include "rescue/level/game_manager.h"

namespace {

// An empty bar takes 10 seconds of holding to fill.
constexpr float kFillPerSecond = 0.1f;
constexpr float kSweepRate = 5;
constexpr float kFirstSweep = 4;
constexpr float kSweep = 35;
constexpr float kSweepPeriod = 0.6f;
constexpr int kSweeps = 6;

/// How a row's last fire dies down under the spray: first it shrinks, then only embers are left.
struct DyingFire {
    int row;
    int fire;  ///< Among the row's `Objects`.
    bool losesSmoke;
    int shrunkParticles;
    std::optional<float> shrunkLifetime;
    float emberLifetime;
};

// An empty `shrunkLifetime` keeps the lifetime that the flames already have. A fire that is not
// listed burns unchanged until the full bar hides it.
constexpr DyingFire kDyingFires[]{
    {.row = 2, .fire = 1, .losesSmoke = true, .shrunkParticles = 50, .shrunkLifetime = {}, .emberLifetime = 1},
    {.row = 5, .fire = 0, .losesSmoke = false, .shrunkParticles = 1, .shrunkLifetime = 1.4f, .emberLifetime = 0.3f},
    {.row = 9, .fire = 0, .losesSmoke = true, .shrunkParticles = 100, .shrunkLifetime = {}, .emberLifetime = 1},
};

}  // namespace

void GameManager::onFrame() {
    if (PumpHeart) pump();
    if (SprayingFire) spray();
}

bool GameManager::fillBar() {
    ParkingImage->setFillAmount(ParkingImage->fillAmount() + kFillPerSecond * timing::delta());
    return ParkingImage->fillAmount() >= 1;
}

// Ends either action once the bar is full. The bar is emptied here because both actions share it,
// and the next one must start from zero.
void GameManager::finishHeldAction(const Ref<Object>& button) {
    hideAll({button, PlayerCanvas});
    show(Workingpannel);
    ParkingImage->setFillAmount(0);
}

void GameManager::PumpHeartFun() {
    PumpHeart = true;
    hands()->setCheckUp(CheckUp::Pump);
}

void GameManager::PumheartFalse() {
    PumpHeart = false;
    hands()->setCheckUp(CheckUp::Rest);
    // Stopping early costs all progress: the next attempt needs the full 10 seconds again.
    ParkingImage->setFillAmount(0);
}

void GameManager::pump() {
    if (!fillBar()) return;
    finishHeldAction(PumpHeartButton);
    PumpHeart = false;
}

void GameManager::ActiveSprayingFun() {
    show(SprayingButton);
    hide(ActiveSprayButton);
}

void GameManager::SprayingFun() {
    rescuerAnimator()->setBool("Spraying", true);
    SprayingFire = true;
    show(ParkingImage->object());
    // The sweep starts from where the rescuer faces now, so that `spray` does not jerk the body
    // round. The first target is just 4 degrees away; `ChangeAngles` sets the wider ones.
    currentAngle = Player->eulerAngles();
    targetAngle = currentAngle + math::kUp * kFirstSweep;
    startRoutine(ChangeAngles());
    startRoutine(OffFire());
}

void GameManager::SprayingFalse() {
    SprayingFire = false;
    rescuerAnimator()->setBool("Spraying", false);
    ParkingImage->setFillAmount(0);
    hide(heldInstrument()->child(0));
}

void GameManager::spray() {
    show(heldInstrument()->child(0));
    if (fillBar()) {
        // The fire is looked up by `FireCount`, so it has to be hidden before the count moves on
        // below.
        hide(record().Objects[FireCount]);
        finishHeldAction(SprayingButton);
        SprayingFalse();
        hide(ParkingImage->object());
        ++FireCount;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Covers a share of the angle still left, so the turn slows down near its target: at 0.02
        // s a frame, it takes a tenth of the rest each time.
        currentAngle[axis] = math::lerpAngle(currentAngle[axis], targetAngle[axis], kSweepRate * timing::delta());
    }
    Player->setEulerAngles(currentAngle);
}

Routine GameManager::ChangeAngles() {
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        co_await until::seconds(kSweepPeriod);
        // Counts from the angle reached, not from the one at the start. From 90 degrees, the
        // target is first 94; after 0.6 s it drops to about 59, and the next sweep adds 35 to
        // wherever the body has got to.
        targetAngle = Player->eulerAngles() + math::kUp * (sweep % 2 == 0 ? -kSweep : kSweep);
    }
}

Routine GameManager::OffFire() {
    for (const DyingFire& dying : kDyingFires) {
        // Row and fire must both match: in row 2 this skips the fire at index 0 and takes the one
        // at 1. Without a match the routine ends without waiting.
        if (dying.row != LevelCount || dying.fire != FireCount) continue;
        const Ref<Object> fire = record().Objects[dying.fire];
        const Ref<render::Particles> flames = fire->get<render::Particles>();
        // In row 5 the flames drop to one particle with a lifetime of 1.4 after 2.5 s, and to 0.3
        // at 3.7 s, well before the bar can be full.
        co_await until::seconds(2.5f);
        if (dying.losesSmoke) hide(fire->child(0));
        flames->maxParticles = dying.shrunkParticles;
        flames->lifetime = dying.shrunkLifetime.value_or(flames->lifetime);
        co_await until::seconds(1.2f);
        flames->maxParticles = 1;
        flames->lifetime = dying.emberLifetime;
        co_return;
    }
}
