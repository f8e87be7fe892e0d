#pragma once

#include "platform/core/component.h"

/// A work point. When it appears it removes the one before it and draws the guide arrows to itself.
class WorkingCheck : public Component {
public:
    bool once = false;  ///< The rescuer has reached it.

private:
    void onEnable() override;

    DESCRIBED(WorkingCheck);
};

/// The step-done panel: it closes by itself and moves on to the next step.
class OffWorkingPanel : public Component {
    void onEnable() override;
    void onDisable() override { cancelAllCalls(); }
    void OffIt();

    DESCRIBED(OffWorkingPanel);
};
