/*
 * Keeps the one game that a script drives, together with its settings store, save folder and
 * offscreen window. `restart()` builds the app and opens the store, so it has to run before
 * `launch()` or `step()`, which use the app unchecked. Frames pass through `step()`, where a
 * logged fault becomes a raised error. The window is made at the first drawing and outlives
 * restarts.
 */
#include "playtest/session.h"

#include <unistd.h>

#include <glm/common.hpp>

#include "platform/content/content.h"
#include "platform/core/component.h"
#include "platform/render/frame.h"
#include "platform/services/save_folder.h"
#include "platform/services/settings.h"
#include "playtest/command.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// The offscreen surface cannot grow, so it starts large enough for a script that resizes the screen.
constexpr glm::ivec2 kSurfaceSize{1920, 1280};
constexpr std::size_t kReportedLines = 15;

Session* currentSession = nullptr;

fs::path makeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "mech-shift-save-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` must be a writable buffer and afterwards
    // holds the real folder.
    if (!mkdtemp(name.data())) raiseError("cannot make a temporary save folder; give one with --save-dir");
    return name;
}

}  // namespace

// From /src/build/debug/bin/tool the parent is /src/build/debug/bin, and three levels further up
// lies /src.
fs::path sourceTree() { return (fs::read_symlink("/proc/self/exe").parent_path() / "../../..").lexically_normal(); }

Session::Session(Options options) : options_(std::move(options)) {
    if (options_.contentFolder.empty()) options_.contentFolder = content::defaultFolder();
    // `temporaryFolder_` stays empty when the caller names a folder, which keeps the destructor
    // from deleting that one.
    if (options_.saveFolder.empty()) options_.saveFolder = temporaryFolder_ = makeTemporaryFolder();
    settings::requireUsableFolder(options_.saveFolder);
    currentSession = this;
    screen::setSize(options_.size);
}

Session::~Session() {
    // The app goes first, while the store is still open for what it writes on quitting; the folder
    // goes after the store has saved into it.
    app_.reset();
    closeSettings();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) fs::remove_all(temporaryFolder_, ignored);
    currentSession = nullptr;
}

Session& Session::current() { return *currentSession; }

void Session::restart() {
    app_.reset();
    closeSettings();
    // Faults logged while quitting surface here. If this raises, `app_` stays null, which
    // `reportFailure()` checks for.
    raiseFaults();
    app_ = std::make_unique<App>(options_.seed);
    // Fixtures lie beside the script, or among the tests.
    const fs::path script = fs::absolute(options_.script.empty() ? "." : options_.script);
    // Without a script, "." becomes for instance /work/., whose parent is /work, the current
    // folder.
    content::open({options_.contentFolder, script.parent_path(), sourceTree() / "tests"});
    settings::open(options_.saveFolder);
}

void Session::closeSettings() {
    const std::string lost = settings::close();
    if (!lost.empty()) fmt::print(stderr, "playtest: {}\n", lost);
}

void Session::launch() {
    if (scenes::currentIndex() >= 0) restart();
    // `restart()` leaves this set, so a relaunch does not lift the guard.
    guarded_ = options_.playthrough;
    scenes::load(0);
    step();
}

void Session::step() {
    if (stepper) {
        stepper(*app_);
    } else {
        app_->step();
    }
    raiseFaults();
}

void Session::raiseFaults() {
    const std::vector<std::string> faults = logging::takeFaults();
    if (!faults.empty()) raiseError(faults.front());
}

void Session::requireMayArrange(std::string_view what) const {
    if (guarded_) raiseError(fmt::format("a playthrough may not {} after launch()", what));
}

void Session::prepareDrawing() {
    if (window_) return;
    // The larger value counts on each axis: 2400x1080 gives 2400x1280.
    const glm::ivec2 size = stepper ? options_.size : glm::max(options_.size, kSurfaceSize);
    window_ = std::make_unique<window::Window>(window::Options{.size = size, .offscreen = true});
}

void Session::screenshot(const fs::path& file) {
    prepareDrawing();
    // A bare file name has an empty parent, which counts as an error here; ignoring it lets the
    // drawing go ahead.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    render::saveScreenshot(file);
}

void Session::reportFailure(const std::string& message) {
    const std::vector<logging::Line> lines = logging::recent();
    // The `min` keeps the unsigned subtraction from wrapping: 4 lines start at 0, 40 lines at 25.
    for (std::size_t i = lines.size() - std::min(lines.size(), kReportedLines); i < lines.size(); ++i) {
        fmt::print(stderr, "log: {}\n", lines[i].text);
    }
    fmt::print(stderr, "FAILED: {}\n", message);
    if (!app_) return;
    fmt::print(stderr, "seed {}, scene \"{}\", {:.2f} s\n", options_.seed, scenes::currentName(), timing::realNow());
    try {
        const fs::path file = fs::temp_directory_path() / fmt::format("playtest-failure-{}.png", getpid());
        screenshot(file);
        fmt::print(stderr, "screenshot: {}\n", file.string());
    } catch (const Error& error) {
        fmt::print(stderr, "no screenshot: {}\n", error.what());
    }
}

void stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Session::current().step();
}

}  // namespace playtest
