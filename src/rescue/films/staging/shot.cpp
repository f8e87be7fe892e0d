#include "rescue/films/staging/shot.h"

#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "rescue/films/staging/moves.h"

RECORD(StageTake) { FIELDS(seconds, subject, look, from, to, rides, fieldOfView, caption); }
COMPONENT(StageShot, Component) { FIELDS(takes, captionText); }

namespace {

/// A take runs over by this much, so that a cut at its very end does not use up the next one too.
constexpr float kOverrun = 0.1f;

}  // namespace

void StageShot::onDisable() {
    if (!takes.has(current_ + 1)) return;
    clock_ = 0;
    ++current_;
}

void StageShot::onLateFrame() {
    if (clock_ >= takes[current_].seconds + kOverrun && takes.has(current_ + 1)) clock_ -= takes[current_++].seconds;
    frame();
    clock_ += timing::delta();
}

void StageShot::frame() const {
    const StageTake& take = takes[current_];
    const Vec3 origin = filmOrigin(object());
    const Vec3 anchor = take.subject ? take.subject->position() : origin;
    const float along = kits::eased(kits::Ease::InOutSine, std::min(clock_ / take.seconds, 1.0f));
    object().setPosition((take.rides ? anchor : origin) + glm::mix(take.from, take.to, along));
    object().lookAt(anchor + take.look);
    sibling<render::Camera>()->fieldOfView = take.fieldOfView;
    if (captionText && !take.caption.empty()) captionText->text = take.caption;
}
