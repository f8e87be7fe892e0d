#pragma once

#include "platform/core/component.h"

namespace render {
class Particles;
class Texture;
}  // namespace render

/// The dialog of a won level, which lights the collected stars one after another.
class LevelCompletedDialog : public Component {
public:
    Shared<render::Texture> star;  ///< A lit star.
    Shared<render::Texture> emptyStar;
    List<Ref<Object>> stars;
    List<Ref<render::Particles>> emitters;
    float timeStep = 0.5f;  ///< Seconds from one star to the next.
    int numStars = 0;       ///< Has no effect.
    int counter = 0;        ///< Has no effect.

    void ShowStars(int count);

private:
    void onStart() override;
    Routine PlayStarEffect(int index);

    DESCRIBED(LevelCompletedDialog);
};
