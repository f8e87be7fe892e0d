#pragma once

#include "movement/behaviours/behaviour_manager.h"

/// The rescuer's manager. It reads the axes "Horizontal" and "Vertical", and widens the view during a sprint.
class BasicBehaviour : public BehaviourManager {
public:
    float turnSmoothing = 0.2f;
    float sprintFOV = 80;
    Ref<Object> Fast;  ///< Shown during a sprint.

    /// For the press and the release of a sprint button.
    void SprintTrue() { sprintHeld_ = true; }
    void SprintFalse() { sprintHeld_ = false; }
    bool IsSprinting() const override { return BehaviourManager::IsSprinting() && IsMoving(); }

private:
    void onDisable() override;
    void readInput() override;
    float turnFactor() const override { return turnSmoothing; }
    void showSprint(bool sprinting);

    bool sprintHeld_ = false;
    bool sprintShown_ = false;
    DESCRIBED(BasicBehaviour);
};
