/*
 * Measures a playtest session from inside. A `Meter` takes over the session's stepper, times every
 * step and keeps samples between `begin` and `end`, which turns them into report lines. While a
 * scene loads, it also works out when a player would have seen each picture, and takes the load
 * time from that. Scripts steer it through the commands at the bottom, which reach it through
 * `currentMeter`, so a meter must be alive while a script runs.
 */
#include "benchmark/meter.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "platform/core/component.h"
#include "playtest/command.h"

namespace benchmark {
namespace {

// Pictures are only sampled: 100 measured steps give 10 of them.
constexpr std::size_t kStepsPerDrawnFrame = 10;
/// As in the game's loop: beyond this it slows down rather than catch up.
constexpr int kMostStepsPerPicture = 6;
constexpr double kMillisecondsPerSecond = 1000;

// Set by the constructor and cleared by the destructor, so there can be one meter at a time.
Meter* currentMeter = nullptr;

double readClock(clockid_t clock) {
    constexpr double kNanosecond = 1e-9;
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * kNanosecond;
}

// The monotonic clock does not jump when the system time is set.
double wallSeconds() { return readClock(CLOCK_MONOTONIC); }

// The samples must not be empty, or this divides zero by zero. `end` checks both lists before it
// calls this.
double mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

}  // namespace

void report(const std::string& name, double value, const std::string& unit) {
    // Small values get two decimals and others none: 3.14159 prints as 3.14 and 59.7 as 60.
    fmt::print("{} {:.{}f} {}\n", name, value, value < 10 ? 2 : 0, unit);
    std::fflush(stdout);
}

Meter::Meter(playtest::Session& session, Pass pass) : session_(session), pass_(pass), startedAt_(wallSeconds()) {
    currentMeter = this;
    session.stepper = [this](App& app) { step(app); };
}

Meter::~Meter() {
    session_.stepper = nullptr;
    currentMeter = nullptr;
}

Meter& Meter::current() { return *currentMeter; }

void Meter::draw() {
    // In the stepping pass pictures cost nothing, for loading as well.
    if (pass_ == Pass::Stepping) return;
    session_.prepareDrawing();
    render::captureFrame();
}

void Meter::step(App& app) {
    // Takes both clocks. CPU time gives the cost of a step without the share of other processes,
    // while loading needs wall time, because a player also sits through the waits.
    const double wallBefore = wallSeconds();
    const double before = readClock(CLOCK_THREAD_CPUTIME_ID);
    app.step();
    const double took = readClock(CLOCK_THREAD_CPUTIME_ID) - before;
    const double stepWall = wallSeconds() - wallBefore;

    // A scene counts as new until its load time is stored. If another new scene comes up first,
    // its record replaces the unfinished one.
    const bool isNew = scenes::currentIndex() >= 0 && !loadSeconds_.contains(scenes::currentName());
    if (isNew && (!loading_ || loading_->scene != scenes::currentName())) {
        loading_ = Loading{.scene = scenes::currentName()};
    }
    if (loading_) paceLoading(stepWall);
    if (!measuring_) return;
    stepSeconds_.push_back(took);
    if (!drawing_ || stepSeconds_.size() % kStepsPerDrawnFrame != 0) return;

    const double drawBegan = wallSeconds();
    draw();
    drawSeconds_.push_back(wallSeconds() - drawBegan);
    busiest_.draws = std::max(busiest_.draws, render::lastFrameStats().draws);
    busiest_.triangles = std::max(busiest_.triangles, render::lastFrameStats().triangles);
}

// Adds a step to the player's clock and draws once no more steps are due. If the frame began at 5
// frame lengths and `nextStep` stands at 3, the steps for 3, 4 and 5 run, `nextStep` becomes 6 and
// the picture follows.
void Meter::paceLoading(double stepSeconds) {
    Loading& loading = *loading_;
    loading.playerSeconds += stepSeconds;
    loading.nextStep += timing::kFrame;
    loading.drawn = false;
    // The game runs the steps that are due when a frame begins, then draws.
    if (loading.nextStep <= loading.frameAt) return;
    drawLoadingFrame();
    // A scene that the script does not wait for is ready with its first picture. An awaited one
    // stays in loading until `ready` is called.
    if (loading.scene != awaited_) ready();
}

void Meter::drawLoadingFrame() {
    Loading& loading = *loading_;
    const double drawBegan = wallSeconds();
    draw();
    // Zero means that no picture has been drawn yet, so only the first one sets the launch time.
    if (launchSeconds_ == 0) launchSeconds_ = wallSeconds() - startedAt_;
    loading.playerSeconds += wallSeconds() - drawBegan;
    // Taken before the wait below, which is not part of what the player waits for.
    loading.shownAt = loading.playerSeconds;
    loading.drawn = true;
    // It waits for the next step to be due, and lets time slip rather than run more than so many steps at once.
    loading.playerSeconds = std::max(loading.playerSeconds, loading.nextStep);
    loading.frameAt = loading.playerSeconds;
    // Keeps at most six steps due. If the clock is at 20 frame lengths and `nextStep` at 4, it
    // moves up to 15, which leaves the steps for 15 to 20.
    loading.nextStep = std::max(loading.nextStep, loading.playerSeconds - (kMostStepsPerPicture - 1) * timing::kFrame);
}

void Meter::ready() {
    if (!loading_) raiseError("no scene is loading");
    // What the last steps did shows once it is drawn.
    if (!loading_->drawn) drawLoadingFrame();
    // Storing the time also keeps `step` from treating this scene as new again.
    loadSeconds_[loading_->scene] = loading_->shownAt;
    if (loading_->scene == awaited_) awaited_.clear();
    loading_.reset();
}

void Meter::begin(bool drawing) {
    measuring_ = true;
    drawing_ = drawing;
    stepSeconds_.clear();
    drawSeconds_.clear();
    busiest_ = {};
    // What the first picture prepares belongs to loading, not to the steady rate.
    if (drawing) draw();
}

double Meter::end(const std::string& name) {
    measuring_ = false;
    if (stepSeconds_.empty()) raiseError("no step was measured");
    const double step = mean(stepSeconds_);
    // Without a name nothing is printed, and the caller just gets the mean step in seconds.
    if (name.empty()) return step;

    if (pass_ == Pass::Stepping) {
        std::ranges::sort(stepSeconds_);
        // Says how many times faster than real time the steps run: a mean of 2 ms at 60 steps a
        // second is about 8.3.
        report("sim." + name, timing::kFrame / step, "x");
        // Of 200 sorted samples this picks index 198. The index stays below the size for any
        // number of samples.
        report("sim_p99." + name, stepSeconds_[stepSeconds_.size() * 99 / 100] * kMillisecondsPerSecond, "ms");
        return step;
    }
    // Fewer than ten steps give no picture, and these lines are left out. For the rate, steps of 2
    // ms at 60 a second take 0.12 of each second, so pictures of 11 ms fit 0.88 / 0.011 = 80
    // times.
    if (!drawSeconds_.empty()) {
        // Of each second, the steps take their share first and the pictures get the rest.
        report("fps." + name, (1 - step * timing::kFramesPerSecond) / mean(drawSeconds_), "fps");
        report("draws." + name, busiest_.draws, "draws");
        report("triangles." + name, busiest_.triangles, "triangles");
    }
    report("load." + name, loadSeconds(scenes::currentName()), "s");
    return step;
}

// Raises an error for a scene with no stored time, so a drawing pass cannot end under a name
// before its scene is ready.
double Meter::loadSeconds(const std::string& scene) const {
    const auto found = loadSeconds_.find(scene);
    if (found == loadSeconds_.end()) raiseError(loading_ ? "the scene was not ready" : "no scene was loaded");
    return found->second;
}

}  // namespace benchmark

COMMAND(begin_measuring) {
    benchmark::Meter::current().begin(arguments.get(0, true));
    return {};
}

COMMAND(end_measuring) { return benchmark::Meter::current().end(arguments.get<std::string>(0, "")); }

COMMAND(wait_for_ready) {
    benchmark::Meter::current().waitForReady(arguments.get<std::string>(0));
    return {};
}

COMMAND(ready) {
    benchmark::Meter::current().ready();
    return {};
}

COMMAND(launch_seconds) { return benchmark::Meter::current().launchSeconds(); }

// A script runs once in each pass, so its own values are printed in the drawing pass alone and do
// not appear twice.
COMMAND(report) {
    if (benchmark::Meter::current().pass() == benchmark::Pass::Drawing)
        benchmark::report(arguments[0].asText(), arguments[1].asNumber(), arguments[2].asText());
    return {};
}
