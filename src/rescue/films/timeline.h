#pragma once

#include "platform/core/component.h"

/// A component that runs named steps at fixed delays of game time. Disabling it drops the steps still to come.
class Timeline : public Component {
public:
    std::string lastStep;  ///< The name of the step that ran last.

protected:
    /// One moment of a film.
    struct Step {
        float delay = 0;  ///< Seconds after the step before it; 0 runs it at once.
        const char* name = "";
        std::function<void()> action = {};
    };
    using Strand = std::vector<Step>;

    /// Runs the steps one after another, beside any strand that is under way. All of them are timed from now, so
    /// that a long strand does not drift.
    void play(Strand steps);

    void onDisable() override;

private:
    void perform(const Step& step);

    DESCRIBED(Timeline);
};
