#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/screen.h"
#include "platform/window/window.h"

namespace playtest {

/// The top of the source tree, in whose build/<preset>/bin the tools lie.
std::filesystem::path sourceTree();

/// How a scripted run is set up.
struct Options {
    std::uint64_t seed = 1;
    glm::ivec2 size = screen::kDefaultSize;
    std::string saveFolder;     ///< Empty: a temporary one, removed afterwards.
    std::string contentFolder;  ///< Empty: the shipped content.
    std::filesystem::path script;
    std::vector<std::string> scriptArguments;
    bool playthrough = false;  ///< Once launched, the script may only act as a player, look and let time pass.
};

/// The real game, without a window, under the control of a script.
class Session {
public:
    explicit Session(Options options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    static Session& current();

    const Options& options() const { return options_; }

    /// Loads the first scene. When the game is already running, it quits and starts again first.
    void launch();
    /// Quits the app and starts a new one on the same saved data, with no scene.
    void restart();
    /// Runs one frame. Raises an error when it logs a fault.
    void step();
    static void raiseFaults();
    /// Raises an error naming `what` when the run is a playthrough that has launched: from then on it may only act as a
    /// player, look and let time pass, however often it relaunches.
    void requireMayArrange(std::string_view what) const;

    /// Makes the offscreen drawing context, if there is none yet.
    void prepareDrawing();
    void screenshot(const std::filesystem::path& file);
    /// Prints what helps to understand a failed run.
    void reportFailure(const std::string& message);

    /// Runs each frame in place of `App::step`, for a tool that measures.
    std::function<void(App&)> stepper;

private:
    /// Says so when the last changes could not be saved.
    static void closeSettings();

    Options options_;
    std::filesystem::path temporaryFolder_;
    std::unique_ptr<window::Window> window_;
    std::unique_ptr<App> app_;
    bool guarded_ = false;
};

}  // namespace playtest
