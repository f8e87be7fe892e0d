/*
 * Paints a texture's pixels when they are first asked for and keeps them until released.
 */
#include "platform/render/texture.h"

#include <fmt/core.h>

ASSET(render::Texture, Asset) { FIELDS(size, tiled, mipmaps); }
ASSET(render::RenderTexture, render::Texture) {}

namespace render {
namespace {

constexpr float kLargestSide = 2048;

}  // namespace

void Texture::onLoaded() {
    const auto fits = [](float side) { return side >= 1 && side <= kLargestSide; };
    if (!fits(size.x) || !fits(size.y)) raiseError(fmt::format("each side of a texture must be 1 to {}", kLargestSide));
}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) {
        const glm::ivec2 sides = pixelSize();
        bitmap_ = Bitmap{sides.x, sides.y, std::vector<Pixel>(static_cast<std::size_t>(sides.x) * sides.y)};
        paint(*bitmap_);
    }
    return *bitmap_;
}

void Texture::releasePixels() const {
    // Edited pixels stay, since painting again would lose the edits.
    if (revision_ == 0) bitmap_.reset();
}

Bitmap& Texture::edit() {
    // Makes sure there are pixels to hand out; the raised revision then keeps `releasePixels` from
    // dropping them.
    bitmap();
    ++revision_;
    return *bitmap_;
}

}  // namespace render
