/*
 * Follows the shared health event and shows the fractions whose owner has the tag this bar is for.
 * The hero's bar takes its name and portrait once at the start, while the enemy's bar hides at
 * first, appears on a report and takes the name from whoever was reported.
 */
#include "fight/screens/hud_health_bar.h"

#include "fight/enemies/enemy_actions.h"
#include "fight/fighters/health.h"

namespace {

constexpr float kEmptyBarSeconds = 2;

}  // namespace

COMPONENT(UIHUDHealthBar, Component) {
    FIELDS(isPlayer, HpSlider, nameField, playerPortrait);
    OPERATIONS(HideOnDestroy);
}

void UIHUDHealthBar::onEnable() { HealthSystem::onHealthChange->add(*this, &UIHUDHealthBar::showHealth); }

void UIHUDHealthBar::onDisable() { HealthSystem::onHealthChange->remove(*this); }

void UIHUDHealthBar::onStart() {
    if (!isPlayer) return callAfter(0, &UIHUDHealthBar::HideOnDestroy);
    const HealthSystem& hero = *scenes::findWithTag("Player")->get<HealthSystem>();
    if (playerPortrait) playerPortrait->picture = hero.HUDPortrait;
    nameField->setText(hero.PlayerName);
}

void UIHUDHealthBar::showHealth(float fraction, Ref<Object> owner) {
    if (!owner->hasTag(isPlayer ? "Player" : "Enemy")) return;
    HpSlider->setValue(fraction);
    if (isPlayer) return;
    setVisible(true);
    nameField->setText(owner->get<EnemyActions>()->enemyName);
    // An emptied enemy bar stays for 2 seconds before it hides.
    if (fraction == 0) callAfter(kEmptyBarSeconds, &UIHUDHealthBar::HideOnDestroy);
}

void UIHUDHealthBar::setVisible(bool visible) const {
    for (const Ref<Object>& part : object().children()) setShown(part, visible);
}
