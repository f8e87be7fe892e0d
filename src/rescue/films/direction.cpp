/*
 * Carries out the small actions that film steps are made of: swapping shots, playing clips and
 * particles, and setting animator parameters by name. Actors are reached through `animatorOf` and
 * `clipsOf`, whose results are used without a test, so an actor must have the component on itself
 * or below.
 */
#include "rescue/films/direction.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/particles.h"

namespace films {

namespace {

// Values of the animator's "Call".
constexpr int kTalking = 2;
constexpr int kHungUp = 3;

}  // namespace

void cut(const Ref<Object>& off, const Ref<Object>& on) {
    hide(off);
    show(on);
}

// Everything in `off` is hidden before anything in `on` is shown, so an object in both lists ends
// up shown.
void cut(Objects off, Objects on) {
    for (const Ref<Object>& object : off) hide(object);
    for (const Ref<Object>& object : on) show(object);
}

Ref<anim::Animator> animatorOf(const Ref<Object>& actor) {
    // Hidden objects count, so an actor can be posed before the cut that shows him.
    return actor->getInChildren<anim::Animator>(Hidden::Include);
}

Ref<anim::ClipPlayer> clipsOf(const Ref<Object>& actor) {
    return actor->getInChildren<anim::ClipPlayer>(Hidden::Include);
}

void playClip(const Ref<Object>& actor, const std::string& clip) { clipsOf(actor)->play(clip); }

std::function<void()> playing(Ref<anim::ClipPlayer> player, const char* clip) {
    // The player reference is copied, but `clip` stays a bare pointer: its text must outlive the
    // action, as a string literal does.
    return [player, clip] { player->play(clip); };
}

void playParticles(const Ref<Object>& effect) { effect->getInChildren<render::Particles>(Hidden::Include)->play(); }

void setFlag(const Ref<Object>& actor, const std::string& parameter, bool value) {
    animatorOf(actor)->setBool(parameter, value);
}

void setChecking(const Ref<Object>& actor, int stage) { animatorOf(actor)->setInt("Checking", stage); }

void pickUpPhone(const Ref<Object>& actor) { animatorOf(actor)->setInt("Call", kTalking); }

void hangUp(const Ref<Object>& actor) { animatorOf(actor)->setInt("Call", kHungUp); }

}  // namespace films
