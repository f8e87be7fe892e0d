/*
 * Keeps a fighter's hit points between 0 and MaxHp and passes on what changes. A blow or a gain
 * goes through change, which also redraws the bar, and then raises the class-wide event; a blow to
 * an invulnerable fighter still raises it, with the fraction as it was. MaxHp must be above 0,
 * since the fraction divides by it.
 */
#include "fight/fighters/health.h"

#include "fight/level/controller.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

constexpr int kShownPerPoint = 10;

}  // namespace

COMPONENT(HealthSystem, Component) {
    FIELDS(MaxHp, CurrentHp, invulnerable, FillerImage, dummyPos, HUDPortrait, PlayerName, dd, HeightOffSet);
    OPERATIONS(SubstractHealth, AddHealth, SendHealthUpdateEvent, isDead);
}

void HealthSystem::SubstractHealth(int damage) {
    if (!invulnerable) {
        change(-damage);
        // Shows the blow as asked, not the points really lost: with 2 points left, a damage of 5
        // shows 50.
        if (FillerImage) showDamageNumber(damage);
        if (isDead()) object().send("Death");
    }
    SendHealthUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
    change(amount);
    SendHealthUpdateEvent();
}

void HealthSystem::SendHealthUpdateEvent() { onHealthChange->raise(fraction(), object()); }

void HealthSystem::change(int amount) {
    CurrentHp = math::clamp(CurrentHp + amount, 0, MaxHp);
    if (FillerImage) FillerImage->setFillAmount(fraction());
}

void HealthSystem::showDamageNumber(int damage) const {
    const Ref<FightMode_GameManager> controller = FightMode_GameManager::instance;
    if (!controller) return;
    const Vec2 pixel = render::Camera::main()->worldToScreen(dummyPos->position());
    const Vec2 local = controller->HitPointsRect->screenToLocal(pixel);
    controller->IdlePos->setPosition(controller->HitsCanvas->object().pointToWorld(Vec3(local, 0)));
    controller->ShowDamageText(damage * kShownPerPoint, controller->IdlePos);
}
