/*
 * Picks a manager by the stored mode, which is read again on every call.
 */
#include "movement/rescuer_source.h"

#include "platform/services/settings.h"

namespace {
constexpr int kStuntMode = 3;
}

bool RescuerSource::isStuntMode() { return settings::getInt("Mode") == kStuntMode; }

Ref<RescuerSource> RescuerSource::ofMode() { return isStuntMode() ? ofStunt : ofRescue; }
