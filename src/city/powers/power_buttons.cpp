/*
 * Runs four controls tied to powers: one starts a rage art and times its filming, one shows wings
 * and sets the hero's tilt, one eases an object to a slider's height, and one launches a homing
 * missile. The first drives the second, as RageDrive turns the wings on and a delayed FC_Off turns
 * them off. The other two stand alone and carry their state from step to step, the height in
 * targetY and the missile in miss, closest and isFire.
 */
#include "city/powers/power_buttons.h"

#include <algorithm>

#include "city/enemies/enemy.h"
#include "city/level/city_controller.h"
#include "city/movement/city_move.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "progress/city_record.h"

namespace {
constexpr float kReloadTime = 1.1f;
}

COMPONENT(RagePowers, Component) {
    FIELDS(rageID, MoveBehaviournew, gameManager, Fly, Wing, Fly_Cam);
    OPERATIONS(RageDrive, FC_On, UnlockRageArt);
}

void RagePowers::RageDrive() {
    if (MoveBehaviournew->isGrounded()) {
        MoveBehaviournew->PowerJump(rageID);
        if (gameManager) gameManager->PowerJump();
    }
    if (rageID == 0 || !Fly) return;
    restart(Fly_Cam);
    if (Wing) MoveBehaviournew->sibling<Wing_Controller>()->on_Fly();
    // Two delayed calls wind the flight up separately: Effect ends the power jump, and FC_Off puts
    // away the camera and the wings.
    callAfter(city::kThunderStrike, &RagePowers::Effect);
    callAfter(city::kThunderShot, &RagePowers::FC_Off);
}

void RagePowers::Effect() { MoveBehaviournew->DisablePowerJump(); }

void RagePowers::FC_Off() {
    hide(Fly_Cam);
    if (const auto wings = MoveBehaviournew->sibling<Wing_Controller>()) wings->off_Fly();
}

void RagePowers::UnlockRageArt() {
    auto& unlocked = Data::get().RageArtsLock;
    // An ID outside the list, such as -1 or the list's own size, unlocks nothing. std::ssize is
    // signed, so a negative ID compares correctly.
    if (rageID >= 0 && rageID < std::ssize(unlocked)) unlocked.at(rageID) = true;
}

COMPONENT(Wing_Controller, Component) {
    FIELDS(fly, Wings, Spidy, Temp_0, Temp_30);
    OPERATIONS(on_Fly, off_Fly);
}

void Wing_Controller::setFlying(bool flying) {
    fly = flying;
    setShown(Wings, flying);
    Wings->get<anim::Performer>()->setEnabled(flying);
    Spidy->setRotation((flying ? Temp_30 : Temp_0)->rotation());
}

COMPONENT(my_Fly_UD, Component) { FIELDS(Reset, _Active, slider, speed, minY, maxY, targetY, xXx); }

void my_Fly_UD::onStart() {
    slider->setRange(minY, maxY);
    slider->onChanged.listen(*this, [this] { targetY = math::clamp(slider->currentValue(), minY, maxY); });
    // A form that starts below the range rises to it, rather than being held at the height where it appeared.
    targetY = math::clamp(xXx->position().y, minY, maxY);
}

void my_Fly_UD::dropSlider() {
    if (Reset && slider) slider->setValue(minY);
}

void my_Fly_UD::onPhysicsStep() {
    _Active = slider->currentValue() > minY;
    Vec3 position = xXx->position();
    // Read before the easing, because the clamp below may act only on a form that was already
    // inside.
    const bool inRange = position.y >= minY && position.y <= maxY;
    // Each step covers a share of the remaining gap: with speed 5 and a step of 0.02 s the share
    // is 0.1, so a gap of 10 shrinks to 9, then to 8.1.
    position.y = math::lerp(position.y, targetY, speed * timing::delta());
    // Held to the range once inside it; from outside it eases in, where a clamp would make it jump.
    if (inRange) position.y = math::clamp(position.y, minY, maxY);
    xXx->setPosition(position);
}

COMPONENT(goodplyer, Component) {
    FIELDS(player, btn, missile, initialPosition, speed, rotationSpeed, AutoDestroyTime, miss, isFire, closest);
    OPERATIONS(kill);
}

void goodplyer::kill() {
    miss = spawn(missile, initialPosition->position(), math::kNoRotation);
    closest = nearestEnemy();
    isFire = true;
    btn->interactable = false;
    callAfter(kReloadTime, [this] { btn->interactable = true; });
}

Ref<Object> goodplyer::nearestEnemy() const {
    const List<Ref<Object>> enemies = scenes::findAllWithTag("Enemy");
    // Squared distances sort like plain ones and need no root. On an empty list min_element gives
    // end(), which becomes null below, and the missile then flies on unsteered.
    const auto nearest = std::ranges::min_element(enemies, {}, [this](const Ref<Object>& enemy) {
        return math::lengthSquared(enemy->position() - player->position());
    });
    return nearest == enemies.end() ? nullptr : *nearest;
}

void goodplyer::onPhysicsStep() {
    if (!isFire || !miss) return;
    miss->translate(math::kForward * speed * timing::delta());
    if (!closest) return;
    // Steered at an enemy's feet, the missile would fly into the street before it; it aims where the other missiles do.
    const auto enemy = closest->get<Enemy>();
    const Vec3 aim = enemy && enemy->MissileTarget ? enemy->MissileTarget->position() : closest->position();
    const Quat toTarget = math::lookRotation(aim - miss->position());
    miss->setRotation(math::slerp(miss->rotation(), toTarget, rotationSpeed * timing::delta()));
    if (miss->position() != closest->position()) return;
    isFire = false;
    hide(object());
    destroy(object(), AutoDestroyTime);
}
