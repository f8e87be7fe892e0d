/*
 * Turns touches on the screen's buttons into flags that all buttons share and that `WeaponSystem`
 * polls each frame. The jump button also drives the hero's roll, whose steps go through
 * `Roll_Game`.
 */
#include "city/weapons/weapon_input.h"

#include "city/level/city_controller.h"
#include "city/movement/city_move.h"
#include "city/weapons/damage.h"

namespace {

using F = CustomInput::Flags;
/// By `CustomInput::Inputs`.
constexpr std::array kFlagOf{&F::HeliUp,    &F::HeliDown, &F::machineFire, &F::HeliLeft,    &F::HeliRight,
                             &F::Sprint,    &F::RobotUp,  &F::RobotDown,   &F::canonFire,   &F::guidedMissile,
                             &F::laserFire, &F::HullLeft, &F::HullRight,   &F::Shotgunfire, &F::Jump};

/// Absent while the scene is being left.
Ref<MoveBehaviournew> heroMoves() {
    const auto game = GamePlayUIManagernew::gpuim_new;
    return game && game->Spidy ? game->Spidy->get<MoveBehaviournew>() : nullptr;
}

}  // namespace

COMPONENT(CustomInput, Component) {
    FIELDS(InputKeys, val, myEle, auDio);
    OPERATIONS(OnPress, OnRelease, Roll_Game);
}

void CustomInput::onCreate() {
    Instance = this;
    flags = Flags{};
}

// The order matters for the jump button: `setValue` starts a roll whatever value it is given, so
// the silencing step has to come after it.
void CustomInput::onDisable() {
    setValue(false);
    Roll_Game(city::kRollSilenced);
    cancelAllCalls();
}

// The input's number picks the flag, so `kFlagOf` must keep the order of `Inputs`: `MachineGun` is
// 2 and reaches `machineFire`.
void CustomInput::setValue(bool held) {
    if (InputKeys == Inputs::Jump) {
        if (const auto hero = heroMoves()) hero->On_Roller();
        Roll_Game(city::kRollStarted);
    }
    (*flags).*kFlagOf.at(static_cast<int>(InputKeys)) = held;
}

void CustomInput::Roll_Game(int step) {
    val = step;
    if (myEle) setShown(auDio, step == city::kRollStarted);
    // Just the landing goes on to the hero.
    if (step != city::kRollLanded) return;
    const Ref<MoveBehaviournew> hero = heroMoves();
    city::spawnUpright(hero->JumpBlast, hero->object());
    hero->RoLLer_Health();
    hero->Off_Roller();
}

COMPONENT(WeaponButtonLock, Component) {}
