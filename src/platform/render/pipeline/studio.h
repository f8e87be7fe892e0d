#pragma once

#include "platform/render/pipeline/scene_pass.h"

namespace render {

/// Draws pictures of models.
class Studio {
public:
    /// Draws the texture if it is a `Picture` that was not drawn yet.
    void develop(Device& device, const Texture* texture);
    /// Draws a picture as it is `seconds` into its film.
    void shoot(Device& device, const Picture& picture, float seconds, const Texture& target);

private:
    ScenePass pass_;
};

}  // namespace render
