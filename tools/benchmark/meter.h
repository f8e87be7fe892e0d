#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "playtest/session.h"

namespace benchmark {

void report(const std::string& name, double value, const std::string& unit);

/// Times the steps, scene loads and drawn frames of a session. Scripts reach it through their commands.
class Meter {
public:
    explicit Meter(playtest::Session& session);
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    static Meter& current();

    void begin(bool drawing);
    /// Ends the measurement, prints its lines unless `name` is empty, and gives the mean step in seconds.
    double end(const std::string& name);
    /// From the request for the scene to its first drawn frame, the first time it loaded.
    double loadSeconds(const std::string& scene) const;
    /// From the making of the meter to the first drawn frame.
    double launchSeconds() const { return launchSeconds_; }

private:
    void step(App& app);
    void draw();

    playtest::Session& session_;
    double startedAt_;
    double launchSeconds_ = 0;
    std::map<std::string, double> loadSeconds_;
    bool measuring_ = false;
    bool drawing_ = false;
    std::vector<double> stepSeconds_;
    std::vector<double> drawSeconds_;
    render::FrameStats busiest_;
};

}  // namespace benchmark
