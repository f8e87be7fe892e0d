#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/describe.h"

namespace render {

struct TextureHandle;

/// A colour in bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels with straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture for materials, sprites and the interface. A derived asset makes its pixels in `paint`.
class Texture : public Asset {
public:
    glm::ivec2 pixelSize() const { return {static_cast<int>(size.x), static_cast<int>(size.y)}; }

    /// Painted on first use.
    const Bitmap& bitmap() const;
    /// The pixels, to be changed now; the change shows from the next drawing on.
    Bitmap& edit();
    /// Differs after every `edit`.
    int revision() const { return revision_; }
    /// Lets the pixels go once the graphics device holds a copy. Those that were never edited can be painted again,
    /// so they go; edited ones stay.
    void releasePixels() const;

    void onLoaded() override;

    Vec2 size{64, 64};    ///< In pixels.
    bool tiled = false;   ///< Repeats outside 0..1, instead of holding its edge.
    bool mipmaps = true;  ///< Stays smooth when drawn much smaller than it is.

protected:
    /// Gets a clear bitmap of `size`.
    virtual void paint(Bitmap& /*bitmap*/) const {}

private:
    friend class Device;

    mutable std::optional<Bitmap> bitmap_;
    int revision_ = 0;
    mutable std::shared_ptr<TextureHandle> handle_;
    DESCRIBED_DATA(Texture);
};

/// A texture that a camera or a preview player draws into.
class RenderTexture : public Texture {
public:
    RenderTexture() { mipmaps = false; }

    DESCRIBED_DATA(RenderTexture);
};

}  // namespace render
