/*
 * Supplies the default bounds of a renderer and tests whatever bounds it has against the stage's
 * cameras, where one match of layer and frustum is enough.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render/stage.h"

COMPONENT(render::Renderer, Component) {
    FIELDS(sortingOrder);
    OPERATIONS(isVisible);
}

namespace render {

// A box without size, so `isVisible` tests a single point unless a subclass overrides this.
Bounds Renderer::bounds() const { return Bounds::around(object().position(), math::kZero); }

bool Renderer::isVisible() const {
    if (!running()) return false;
    const Bounds box = bounds();
    return std::ranges::any_of(stage().cameras, [&](const Camera* camera) {
        return camera->mask.has(object().layer()) && camera->frustum().touches(box);
    });
}

}  // namespace render
