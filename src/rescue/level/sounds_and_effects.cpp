// The level manager's siren, background sounds and speed effect.

#include "platform/audio/source.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "progress/modes.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kSirenDelay = 1;
constexpr int kSpeedEffectChild = 7;

}  // namespace

void GameManager::AmbulanceSound() {
    if (ambulanceSoundClip->isPlaying()) {
        asoff();
    } else {
        ason();
    }
}

void GameManager::asoff() {
    Off_Amb_Sound();
    ambulanceBt->picture = soundOff;
}

// Sound and picture change together in Ltime, a second later, so the button doesn't show the siren
// as on before it is heard.
void GameManager::ason() { callAfter(kSirenDelay, &GameManager::Ltime); }

void GameManager::Ltime() {
    ambulanceSoundClip->play();
    ambulanceBt->picture = soundOn;
}

void GameManager::Off_Amb_Sound() { ambulanceSoundClip->stop(); }

// Moves on to the next entry rather than a random one. The rescue games share the list: the city
// has the first `kRescueLevels` entries and the animals the next. If that count were 10, the
// animals' counter would go from 19 to 20 and wrap to 10. Only the upper end is checked, so the
// counter must start within its game's range.
void GameManager::ShuffleSound() {
    hideAll(Audios);
    ++soundCounter;
    if (rescue::isRescueGame()) {
        const int first = progress::rescueGame() == progress::RescueGame::City ? 0 : progress::kRescueLevels;
        if (soundCounter >= first + progress::kRescueLevels) soundCounter = first;
    }
    show(Audios[soundCounter]);
}

// Flash_Effect calls this every half second while the view is wide, so it must bear repeating.
void GameManager::Fast_Effect_ON() {
    const Ref<Object> effect = Player->child(kSpeedEffectChild);
    show(effect);
    effect->get<render::Particles>()->play();
}

void GameManager::Fast_Effect_Off() {
    const Ref<Object> effect = Player->child(kSpeedEffectChild);
    hide(effect);
    effect->get<render::Particles>()->stop();
}
