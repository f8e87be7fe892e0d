#pragma once

#include "movement/behaviours/behaviour_manager.h"

class Player;

/// The city's behaviour manager, which steers like a vehicle: the sideways axis counts only while the other is held.
class BasicBehaviournew : public BehaviourManager {
public:
    float standingTurnSmoothing = 0.04f;
    float movingTurnSmoothness = 0.02f;
    float verticalSpeed = 0.5f;  ///< Multiplies the sideways axis.

    Ref<Player> player;

    /// On a form shown in a menu, which takes no input.
    bool isInMenu() const;

private:
    void onCreate() override;
    void readInput() override;
    float turnFactor() const override;

    DESCRIBED(BasicBehaviournew);
};
