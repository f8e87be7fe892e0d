#pragma once

#include <string>

#include "platform/core/component.h"

/// Shows the child that stands for a stored choice, such as the hero's skin or the ambulance's livery.
class ChosenLook : public Component {
public:
    std::string setting;
    List<int> numbers;  ///< The stored number of each child. Any other number shows the first.

private:
    void onCreate() override;

    DESCRIBED(ChosenLook);
};

/// Hangs its object on a joint of the figure beside it, which need not be built until it is shown.
class JointMount : public Component {
public:
    std::string joint;

private:
    void onStart() override;

    DESCRIBED(JointMount);
};
