/*
 * Counts the pictures shown and turns a rate limit into whole game steps.
 */
#include "platform/core/pacing.h"

#include "platform/core/class_wide.h"
#include "platform/core/timing.h"

namespace pacing {
namespace {

ClassWide<Tally> shown;
ClassWide<int> targetRate;

}  // namespace

void notePicture(double seconds) {
    ++shown->pictures;
    shown->seconds += seconds;
}

Tally tally() { return shown->pictures > 0 ? *shown : Tally{timing::frameCount(), timing::realNow()}; }

void setTargetRate(int picturesPerSecond) { targetRate = picturesPerSecond; }

// Rounds up to keep within the limit: at 25 pictures, 59 / 25 + 1 = 3 steps.
int stepsPerPicture() { return *targetRate > 0 ? (timing::kFramesPerSecond - 1) / *targetRate + 1 : 1; }

}  // namespace pacing
