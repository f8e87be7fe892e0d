#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "playtest/session.h"

namespace benchmark {

void report(const std::string& name, double value, const std::string& unit);

/// Each script runs twice, in a process of its own each time. Drawing slows the steps that follow it, so the speed of
/// the steps is measured in a run that draws nothing, and everything else in a run that draws as the game does.
enum class Pass {
    Drawing,   ///< Prints the pictures' lines, the loads and the script's own lines.
    Stepping,  ///< Draws nothing and prints only the steps' speed.
};

/// Times the steps, scene loads and drawn frames of a session. Scripts reach it through their commands.
class Meter {
public:
    Meter(playtest::Session& session, Pass pass);
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    static Meter& current();

    Pass pass() const { return pass_; }

    void begin(bool drawing);
    /// Ends the measurement, prints its lines unless `name` is empty, and gives the mean step in seconds.
    double end(const std::string& name);
    /// From the request for the scene to its first drawn frame, the first time it loaded; or, for a scene named to
    /// `waitForReady`, to the first frame drawn once the script calls `ready`.
    double loadSeconds(const std::string& scene) const;
    /// The next load of `scene` lasts until `ready`, as where the scene builds its world behind a curtain.
    void waitForReady(const std::string& scene) { awaited_ = scene; }
    void ready();
    /// From the making of the meter to the first drawn frame.
    double launchSeconds() const { return launchSeconds_; }

private:
    /// The wall clock of a player who waits for a scene, kept while the meter's own stepping runs faster than real
    /// time. It paces steps and pictures as the game's own loop does, from the start of the step that loads.
    struct Loading {
        std::string scene;
        double playerSeconds = 0;
        double nextStep = 0;  ///< On the player's clock.
        double frameAt = 0;   ///< When the frame whose steps run now began.
        double shownAt = 0;   ///< When the last picture was drawn.
        bool drawn = false;   ///< The last step's outcome is.
    };

    void step(App& app);
    void draw();
    /// Draws the pictures that the game would draw between its steps.
    void paceLoading(double stepSeconds);
    void drawLoadingFrame();

    playtest::Session& session_;
    Pass pass_;
    double startedAt_;
    double launchSeconds_ = 0;
    std::map<std::string, double> loadSeconds_;
    std::string awaited_;
    std::optional<Loading> loading_;
    bool measuring_ = false;
    bool drawing_ = false;
    std::vector<double> stepSeconds_;
    std::vector<double> drawSeconds_;
    render::FrameStats busiest_;
};

}  // namespace benchmark
