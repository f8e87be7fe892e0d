#pragma once

#include "platform/audio/sound.h"
#include "platform/core/object.h"

/// Seconds for which a body lies in the street.
inline constexpr float kBodyLingers = 10;

/// Lets the bodies on and below `top` fall, or holds them again. A model may have none.
void setLimp(const Object& top, bool limp);

/// Plays one of `screams`, drawn at random, on the person's sound source.
void scream(const Object& person, const List<Shared<audio::Sound>>& screams);
