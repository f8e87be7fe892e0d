// The game's program: options, window and main loop.

#include <chrono>
#include <random>
#include <thread>

#include "app/quit_signals.h"
#include "app/size_option.h"
#include "platform/audio/listener.h"
#include "platform/content/content.h"
#include "platform/core/app.h"
#include "platform/core/component.h"
#include "platform/core/pacing.h"
#include "platform/core/screen.h"
#include "platform/render/frame.h"
#include "platform/services/device.h"
#include "platform/services/save_folder.h"
#include "platform/services/settings.h"
#include "platform/window/window.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr const char* kTitle = "Torvane Mech Shift";
// A whole number of nanoseconds, so the loop can add it to a clock time without conversion.
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / timing::kFramesPerSecond;
/// Beyond this the game slows down rather than catch up, as after a scene load.
constexpr int kMostStepsPerPicture = 6;

/// What the command line chose.
struct Options {
    window::Options window{kTitle, screen::kDefaultSize};
    std::string saveFolder;
    std::string contentFolder = content::defaultFolder();
    bool offline = false;
    bool verbose = false;
};

void openContent(const std::string& folder) {
    try {
        content::open({folder});
    } catch (const Error& error) {
        // Rethrown with the folder and the option that changes it, as the player sees this text
        // when main prints it.
        raiseError(fmt::format("cannot read the game's content in {} ({}); name its folder with --content", folder,
                               error.what()));
    }
}

// Runs fixed steps against the wall clock and draws once per pass. nextStep is the time at which
// the next step falls due. It moves on by one frame time per step, so a late wake-up is made good
// by more steps and does not shift the rhythm.
void loop(App& game, window::Window& window) {
    WallClock::time_point nextStep = WallClock::now();
    WallClock::time_point lastPicture = nextStep;
    while (!app::quitRequested() && !quit_signals::received()) {
        const int steps = std::min(pacing::stepsPerPicture(), kMostStepsPerPicture);
        // Sleeps until the last step of this picture is due. With 2 steps per picture it wakes one
        // frame time after nextStep, and the loop below then runs both.
        std::this_thread::sleep_until(nextStep + (steps - 1) * kFrameTime);
        window.pollEvents();
        const WallClock::time_point now = WallClock::now();
        if (window.minimised()) {
            // While minimised the game stands still: no step runs and nothing is drawn. Moving
            // nextStep ahead makes the next pass sleep instead of spin, and leaves no backlog for
            // the window's return.
            nextStep = now + kMostStepsPerPicture * kFrameTime;
            continue;
        }
        // Drops time that cannot be caught up. After a stall of 20 frame times nextStep becomes
        // now minus 5, and the loop, which includes now itself, runs 6 steps.
        nextStep = std::max(nextStep, now - (kMostStepsPerPicture - 1) * kFrameTime);
        for (; nextStep <= now; nextStep += kFrameTime) game.step();
        render::drawFrame();
        window.present();
        // The exchange hands back the previous picture's time and stores this one in a single
        // move.
        pacing::notePicture(std::chrono::duration<double>(now - std::exchange(lastPicture, now)).count());
    }
}

void play(const Options& options, const std::string& saveFolder) {
    logging::printFrom(options.verbose ? logging::Level::Info : logging::Level::Fault);
    // Declared before the game so that it is destroyed after it.
    window::Window window(options.window);
    App game(std::random_device{}());
    openContent(options.contentFolder);
    device::useHost();
    device::setOffline(options.offline);
    const std::string problem = settings::open(saveFolder);
    // Trouble with the settings is reported, but play goes on.
    if (!problem.empty()) fmt::print(stderr, "mech-shift: {}\n", problem);
    audio::openDevice();
    scenes::load(0);
    loop(game, window);
    // Has to come before the return, as the destructors of game and window run after it and count
    // as closing.
    quit_signals::noteClosing();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App program(fmt::format("{}: seven action games behind one menu.", kTitle), "mech-shift");
    program.set_version_flag("--version", fmt::format("{} {}", kTitle, GAME_VERSION));
    program.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    addSizeOption(program, options.window.size);
    program.add_option("--save-dir", options.saveFolder, "Where progress is kept")->type_name("DIR");
    program.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    program.add_flag("--offline", options.offline, "Play as if there were no network");
    program.add_flag("--verbose", options.verbose, "Print the game's log");
    CLI11_PARSE(program, argc, argv);

    // After the parsing, so that --help or a bad option returns without starting the watching
    // thread.
    quit_signals::catchAll();
    const std::string saveFolder = options.saveFolder.empty() ? window::dataFolder() : options.saveFolder;
    settings::requireUsableFolder(saveFolder);
    play(options, saveFolder);
    // The game is already destroyed here, so whatever it stored while closing is included. A
    // message means that something was not saved, and the exit status says so.
    const std::string lost = settings::close();
    if (lost.empty()) return EXIT_SUCCESS;
    fmt::print(stderr, "mech-shift: {}\n", lost);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "mech-shift: %s\n", error.what());
    return EXIT_FAILURE;
}
