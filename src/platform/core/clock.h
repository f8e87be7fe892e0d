#pragma once

#include <cstdint>

/// The state behind `timing`. Only the core moves it.
struct Clock {
    /// Waits that end this close after a frame count as ending in it, so that rounding costs no frame.
    static constexpr double kTolerance = 1e-4;

    std::int64_t frame = 0;
    double now = 0;
    double sceneLoadedAt = 0;
    double unsimulated = 0;  ///< Game time that no physics step has covered yet.
    float delta = 1.0f / 60;
    float scale = 1;
    bool held = false;
    bool inPhysicsStep = false;

    static Clock& current();

    double realNow() const;
    void beginFrame();
    /// Takes one physics step's worth from the unsimulated time, if there is that much.
    bool takePhysicsStep();
};
