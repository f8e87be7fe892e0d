/*
 * Turns the input axes into the steering values that the city's behaviours read, and picks the
 * turn rate for standing or moving. In a menu v is zero, which makes h zero as well.
 */
#include "city/movement/city_manager.h"

#include "city/forms/player_form.h"
#include "city/weapons/weapon_input.h"
#include "platform/input/input.h"

namespace {
constexpr float kStandingAxis = 0.05f;
}

COMPONENT(BasicBehaviournew, BehaviourManager) {
    FIELDS(standingTurnSmoothing, movingTurnSmoothness, verticalSpeed, player);
}

void BasicBehaviournew::onCreate() {
    BehaviourManager::onCreate();
    player = sibling<Player>();
}

bool BasicBehaviournew::isInMenu() const { return player && player->isPlayerInMainMenu; }

void BasicBehaviournew::readInput() {
    v = isInMenu() ? 0 : input::axis("Vertical");
    // Sideways 1 with forward 0.5 and a verticalSpeed of 0.5 gives 0.25. A negative v flips the
    // sign of h.
    h = input::axis("Horizontal") * v * verticalSpeed;
    sprint = CustomInput::flags->Sprint;
}

float BasicBehaviournew::turnFactor() const {
    return std::abs(v) < kStandingAxis ? standingTurnSmoothing : movingTurnSmoothness;
}
