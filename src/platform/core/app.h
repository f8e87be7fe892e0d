#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/system.h"

class World;

/// One run of the game: its objects, clocks and systems. There is at most one at a time, and it needs no window.
class App {
public:
    /// Resets all class-wide state and makes the systems. No scene is loaded yet.
    explicit App(std::uint64_t seed);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Gives the quit, disable and destroy calls, then ends the systems.
    ~App();

    /// Runs one frame of 1/60 s, without drawing.
    void step();

private:
    void run(Phase phase);
    void stepPhysics();
    void stepGame();

    std::unique_ptr<World> world_;
};

namespace app {

/// Tells the systems and components that the app went to the background or came back.
/// Pauses nest: only the first pause and the last resume are told.
void notifyPause(bool paused);
/// Asks the main loop to end.
void quit();
bool quitRequested();

}  // namespace app
