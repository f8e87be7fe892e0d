/*
 * Runs the combo counter and the hiding of single damage numbers. Each hit raises the count and
 * restarts the counter's time; when the time runs out in the frame update, the counter hides
 * itself and the count starts over.
 */
#include "fight/level/combo_counter.h"

#include "fight/sound/audio_player.h"

namespace {

constexpr float kNumberSeconds = 1.5f;
constexpr Color kMagenta{1, 0, 1, 1};

/// What the counter says from a number of hits on.
struct Praise {
    int hits;
    const char* caption;
    Color color;
    // A pointer to a member, because the table is a constant while the clips belong to each
    // counter.
    Shared<audio::Sound> HitsCounter::*clip;
};

constexpr Praise kPraises[] = {
    {1, "HITS", colors::kGreen, &HitsCounter::First},
    {7, "AWESOME HITS", kMagenta, &HitsCounter::AwesomHits},
    {15, "GREAT HITS", kMagenta, &HitsCounter::GreatHits},
    {20, "GOODLUCK HITS", colors::kRed, &HitsCounter::Wao},
};

}  // namespace

COMPONENT(HitsHandler, Component) {
    FIELDS(Anim, MyText);
    OPERATIONS(OffText);
}

void HitsHandler::onEnable() { callAfter(kNumberSeconds, &HitsHandler::OffText); }

COMPONENT(HitsCounter, Component) {
    FIELDS(TotalHits, Hits, Description, OffTime, HitAnimator, HitSounds, First, AwesomHits, GreatHits, Wao);
    FIELDS(punchScale);
    OPERATIONS(SetHits, OffTimeReset);
}

void HitsCounter::onDisable() {
    // An OffTime left at 0 or below would hide the counter in its next first frame, unless a hit
    // came before it.
    OffTimeReset();
    TotalHits = 0;
}

void HitsCounter::onFrame() {
    OffTime -= timing::delta();
    if (OffTime <= 0) hide(object());
}

void HitsCounter::SetHits() {
    Hits->setText(std::to_string(++TotalHits));
    HitAnimator->play("Hit", anim::Animator::kAnyLayer, 0);
    OffTimeReset();
    for (const Praise& praise : kPraises) {
        // Only an exact match changes the caption and plays the clip, so hit 9 still shows the
        // praise of hit 7, without its sound.
        if (praise.hits != TotalHits) continue;
        Description->setText(praise.caption);
        Hits->color = Description->color = praise.color;
        fight::playClip(*HitSounds, this->*praise.clip);
    }
}
