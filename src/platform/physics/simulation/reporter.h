#pragma once

#include "platform/physics/listeners.h"
#include "platform/physics/simulation/pair.h"

namespace physics {

/// Tells the contact listeners what a step found.
class Reporter {
public:
    /// Makes the enter, stay or exit calls of one pair.
    void report(Pair& pair);

private:
    /// Where a meeting stands.
    enum Stage { kEnter, kStay, kExit };

    void tell(const Pair& pair, Meeting meeting, Stage stage);
    /// Copies them, as what they are told may change them.
    static void gatherListeners(Proxy& proxy, std::vector<Component*>& listeners);
    void gatherPoints(const Pair& pair, Stage stage);

    std::array<std::vector<Component*>, 2> listeners_;  ///< Of the first side and of the second.
    std::vector<ContactPoint> points_;
};

}  // namespace physics
