/*
 * Looks up a vehicle's sound holder by its child's name at the start, and describes marker
 * components that have no behaviour here.
 */
#include "shell/helpers/markers.h"

COMPONENT(AllAudioSources, Component) { FIELDS(source); }

void AllAudioSources::onStart() {
    // Without such a child, `source` keeps the object it already had.
    if (const Ref<Object> child = object().findChild("All Audio Sources")) source = child;
}

COMPONENT(EffectsController, Component) { FIELDS(effects); }
COMPONENT(CommonOnScreenControl, Component) {}
COMPONENT(UiDetection, Component) {}
COMPONENT(AdInstructionPanel, Component) {}
COMPONENT(BannerOffOn, Component) {}
COMPONENT(UiTools, Component) {}
