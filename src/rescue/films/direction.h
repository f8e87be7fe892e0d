#pragma once

#include <functional>
#include <initializer_list>

#include "platform/core/object.h"

namespace anim {
class Animator;
class ClipPlayer;
}  // namespace anim

/// What the steps of a film do to its cameras and actors.
namespace films {

inline constexpr float kSlowMotion = 0.5f;
inline constexpr float kNormalSpeed = 1;
inline constexpr float kFastForward = 2;

using Objects = std::initializer_list<Ref<Object>>;

/// Hides the first and shows the second.
void cut(const Ref<Object>& off, const Ref<Object>& on);
void cut(Objects off, Objects on);

// An actor's animator, clip player or particles are its own or the first below it, shown or not.

Ref<anim::Animator> animatorOf(const Ref<Object>& actor);
Ref<anim::ClipPlayer> clipsOf(const Ref<Object>& actor);
void playClip(const Ref<Object>& actor, const std::string& clip);
/// An action that plays the clip.
std::function<void()> playing(Ref<anim::ClipPlayer> player, const char* clip);
void playParticles(const Ref<Object>& effect);
void setFlag(const Ref<Object>& actor, const std::string& parameter, bool value);
/// How a bystander takes it: 0 watches, 1 looks after the casualty, 2 gets the phone out.
void setChecking(const Ref<Object>& actor, int stage);
void pickUpPhone(const Ref<Object>& actor);
void hangUp(const Ref<Object>& actor);

}  // namespace films
