#pragma once

#include <functional>
#include <vector>

class GameManager;

/// What each level does at each of its first-aid steps.
namespace first_aid {

using Action = std::function<void(GameManager&)>;

/// One step of a level.
struct Step {
    int number = 0;
    std::vector<Action> advance;    ///< When the panel before it closes.
    std::vector<Action> arrival{};  ///< When the rescuer reaches the point that the advance made.
};

/// The row's step of that number; one that does nothing when the row has none.
Step stepOf(int row, int number);

}  // namespace first_aid
