/*
 * Holds what the player's forms share: missile damage, skins, footsteps and failure on touching
 * water. `DamagePlayer` wears down the form's own health and also tells the health bar, from which
 * `tsk` copies the flag that decides whether running out ends the game.
 */
#include "city/forms/player_form.h"

#include <algorithm>

#include "city/forms/skins.h"
#include "city/level/city_controller.h"
#include "city/level/health_bar.h"
#include "city/weapons/damage.h"
#include "platform/animation/animator.h"

namespace {
constexpr float kDeathFlagDelay = 1;
/// The speeds at which bands 1, 2 and 3 begin.
constexpr std::array kBandStarts{0.4f, 0.8f, 2.0f};
}  // namespace

COMPONENT(Player, Component) {
    FIELDS(Death, DinO, spidy, HitEffect, isPlayerInMainMenu, MissileTarget, MissileWeaponSystem, skinMaterials,
           renderers, skinedRenderers, PlayerDestroyEffect, DestroyAudioClip, footStepSound, doFootStepsSound, animator,
           speedPropertyName, audioSource, Player_Max);
    OPERATIONS(DamagePlayer, ChangeSkin, PlayFootStep);
}

void Player::onEnable() { callAfter(kDeathFlagDelay, &Player::tsk); }

void Player::tsk() {
    if (const auto bar = GPUIMN_HealthSystem::gpuimnew_hs) Death = bar->Death;
}

void Player::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("Water")) show(city::game().FailPannel);
}

void Player::DamagePlayer(int damage) {
    // Stops at 0: with 100 left, a hit of 200 leaves 0, not -100, so the test below can compare
    // with 0.
    Player_Max = std::max(Player_Max - damage, 0);
    if (Player_Max == 0) {
        city::spawnAt(PlayerDestroyEffect, MissileTarget ? *MissileTarget : object());
        if (Death) {
            hide(object());
            city::game().PlayAudioClip(DestroyAudioClip);
            city::game().EnableGameOverUI();
        }
    }
    GPUIMN_HealthSystem::gpuimnew_hs->Health_Down();
}

void Player::ChangeSkin(int id) {
    // Such a form keeps its materials whatever skin is asked for.
    if (spidy) return;
    if (!DinO) {
        city::wearSkin(renderers, skinMaterials, id);
        city::wearSkin(skinedRenderers, skinMaterials, id);
    } else if (!skinedRenderers.empty()) {
        city::wearSkin({skinedRenderers[0]}, skinMaterials, id);
    }
}

int Player::speedBand() const {
    const float speed = animator->getFloat(speedPropertyName);
    // Counts the starts already reached, which works as the band number because they ascend: 0.3
    // gives 0, 0.4 gives 1, 1.5 gives 2 and 2.0 gives 3.
    return static_cast<int>(std::ranges::count_if(kBandStarts, [speed](float start) { return speed >= start; }));
}

void Player::PlayFootStep(int band) {
    // Gaits that are blended together can each send a step; those of another band stay silent, so
    // steps do not double.
    if (doFootStepsSound && band == speedBand()) city::game().PlayAudioClip(footStepSound);
}

COMPONENT(Player_Follow_Main, Component) { FIELDS(InOut, Spider, Other); }

COMPONENT(Road_Player_Name, Component) { FIELDS(Name); }
