/*
 * Moves actors and vehicles along timed marks and fires timed cues. Enabling resets the clock,
 * stores the film's origin and takes the first mark; each frame then blends from the mark before
 * to the one ahead.
 */
#include "rescue/films/staging/moves.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "rescue/films/film.h"

RECORD(StageMark) { FIELDS(time, position, angles, ease, turnSeconds, hop, clip, pace); }
RECORD(StageCue) { FIELDS(time, actions); }
COMPONENT(StageMoves, Component) { FIELDS(marks, wheels, wheelRadius); }
COMPONENT(StageCues, Component) { FIELDS(cues); }

namespace {

constexpr float kFadeSeconds = 0.2f;

// A stretch of no length counts as finished, so marks with equal times jump instead of dividing by
// zero.
float share(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 1; }

}  // namespace

Vec3 filmOrigin(const Object& object) {
    const Ref<Film> film = object.getInParents<Film>();
    return film ? film->object().position() : math::kZero;
}

void StageMoves::onEnable() {
    origin_ = filmOrigin(object());
    clock_ = 0;
    next_ = 0;
    begun_ = -1;
    place(marks[0], marks[0]);
}

void StageMoves::onFrame() {
    clock_ += timing::delta();
    // One long frame may pass several marks; each is still set off for, once, and reached in turn.
    // After the last, the loop no longer runs.
    for (; next_ < marks.count(); ++next_) {
        const StageMark& mark = marks[next_];
        if (std::exchange(begun_, next_) != next_) setOffFor(mark);
        place(marks[std::max(next_ - 1, 0)], mark);
        if (clock_ < mark.time) return;
    }
}

void StageMoves::setOffFor(const StageMark& mark) const {
    if (mark.pace > 0) sibling<anim::Performer>()->speed = mark.pace;
    if (mark.clip.empty()) return;
    if (const Ref<anim::ClipPlayer> player = sibling<anim::ClipPlayer>()) {
        player->play(mark.clip);
    } else if (const Ref<anim::Animator> animator = sibling<anim::Animator>(); !animator->state().isNamed(mark.clip)) {
        animator->crossFade(mark.clip, kFadeSeconds);
    }
}

void StageMoves::place(const StageMark& from, const StageMark& to) {
    const float elapsed = clock_ - from.time;
    const float along = kits::eased(to.ease, share(elapsed, to.time - from.time));
    const float turned =
        to.turnSeconds > 0 ? kits::eased(kits::Ease::InOutSine, share(elapsed, to.turnSeconds)) : along;
    // The factor 4 makes the arc peak at `hop` halfway: a hop of 2 gives 1.5 at a quarter of the
    // way.
    const Vec3 arc = math::kUp * (4 * to.hop * along * (1 - along));
    const Vec3 position = origin_ + glm::mix(from.position, to.position, along) + arc;
    // Measured before `setPose`, while the object still has its old position. With a radius of
    // 0.35, moving 0.7 forward turns the wheels by 2 radians, about 115 degrees.
    const float rolled = glm::dot(position - object().position(), object().forward());
    object().setPose(position, math::euler(glm::mix(from.angles, to.angles, turned)));
    for (const Ref<Object>& wheel : wheels) wheel->rotate({glm::degrees(rolled / wheelRadius), 0, 0});
}

void StageCues::onEnable() {
    // The call refers to the cue inside `cues`, so that list must not change while calls are
    // pending.
    for (const StageCue& cue : cues) callAfter(cue.time, [&cue] { cue.actions.run(); });
}
