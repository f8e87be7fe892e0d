#pragma once

#include "platform/core/component.h"

namespace audio {

/// The ears. The one enabled last hears; without any, the main camera does.
class Listener : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Listener);
};

// The volume and the pause outlive scenes, and hold for every source that does not ignore them.

float listenerVolume();
void setListenerVolume(float volume);
bool listenerPaused();
void setListenerPaused(bool paused);

/// Makes the game audible from now on. Returns false, and the game stays silent, when there is no sound device.
bool openDevice();

}  // namespace audio
