#pragma once

#include <vector>

#include "platform/core/system.h"

namespace anim {

class Performer;

/// Runs the enabled animators and clip players, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    void add(Performer& performer);
    void remove(const Performer& performer);

    void run(Phase phase) override;

private:
    std::vector<Performer*> performers_;  ///< Null where one has left, until the end of the next run.
};

}  // namespace anim
