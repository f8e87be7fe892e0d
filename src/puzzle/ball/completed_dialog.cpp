/*
 * Lights the stars of the won level in turn, each with its own sound and particles. The start
 * looks up the star objects and their emitters; `ShowStars` then starts one routine per star, and
 * all three lists share one index.
 */
#include "puzzle/ball/completed_dialog.h"

#include <array>

#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "puzzle/flow/sound.h"

namespace {

constexpr std::array kStarSounds{&SoundManager::star1Sound, &SoundManager::star2Sound, &SoundManager::star3Sound};

}  // namespace

COMPONENT(LevelCompletedDialog, Component) {
    FIELDS(star, emptyStar, stars, emitters, timeStep, numStars, counter);
    OPERATIONS(ShowStars);
}

void LevelCompletedDialog::onStart() {
    stars.clear();
    emitters.clear();
    for (std::size_t number = 1; number <= kStarSounds.size(); ++number) {
        stars.push_back(scenes::findWithTag(fmt::format("ui-star-{}", number)));
        emitters.push_back(stars.back()->getInChildren<render::Particles>());
    }
}

// At most three, the number of stars found at the start; zero lights none.
void LevelCompletedDialog::ShowStars(int count) {
    for (int index = 0; index < count; ++index) startRoutine(PlayStarEffect(index));
}

Routine LevelCompletedDialog::PlayStarEffect(int index) {
    // With the default step the stars wait 0, 0.5 and 1 second.
    co_await until::seconds(timeStep * static_cast<float>(index));
    const Ref<ui::Image> image = stars[index]->get<ui::Image>();
    if (image->picture != star) {
        image->picture = star;
        SoundManager::play(kStarSounds[index]);
    }
    emitters[index]->play();
}
