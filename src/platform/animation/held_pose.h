#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/object.h"

namespace anim {

/// Puts a model's transforms in a clip's pose for as long as it lives, as for a photograph. No events fire.
class HeldPose {
public:
    HeldPose(Object& root, const Clip& clip, float seconds);
    HeldPose(const HeldPose&) = delete;
    HeldPose& operator=(const HeldPose&) = delete;
    ~HeldPose();

private:
    /// A joint as it was.
    struct Rest {
        Object* joint;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    std::vector<Rest> rests_;
};

}  // namespace anim
