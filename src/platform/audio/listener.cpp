/*
 * Keeps the enabled listeners in the order of their enabling, and passes volume, pause and output
 * device on to the `Playback` system, which holds that state; nothing is stored here.
 */
#include "platform/audio/listener.h"

#include "platform/audio/playback.h"

COMPONENT(audio::Listener, Component) {}

namespace audio {

void Listener::onEnable() { systemOf<Playback>().listeners.push_back(object()); }

void Listener::onDisable() { systemOf<Playback>().listeners.remove(object()); }

float listenerVolume() { return systemOf<Playback>().volume; }

// Values outside 0 to 1 are clamped, so this cannot amplify.
void setListenerVolume(float volume) { systemOf<Playback>().volume = math::clamp01(volume); }

bool listenerPaused() { return systemOf<Playback>().paused; }

void setListenerPaused(bool paused) { systemOf<Playback>().paused = paused; }

bool openDevice() {
    auto& output = systemOf<Playback>().output;
    output = Output::open(Output::Target::Speakers);
    return output != nullptr;
}

}  // namespace audio
