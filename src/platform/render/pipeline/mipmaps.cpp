/*
 * Shrinks a bitmap to half its size by averaging blocks of pixels, so that calling it on its own
 * result yields one mipmap level after another.
 */
#include "platform/render/pipeline/mipmaps.h"

#include <algorithm>

namespace render {

Bitmap halved(const Bitmap& level) {
    Bitmap smaller{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * smaller.height);
    for (int y = 0; y < smaller.height; ++y) {
        const int top = 2 * y;
        // In a level that is one pixel high this is the top row again, which is averaged with
        // itself instead of reading past the end.
        const int bottom = std::min(top + 1, level.height - 1);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, level.width - 1);
            const Pixel& a = level.at(left, top);
            const Pixel& b = level.at(right, top);
            const Pixel& c = level.at(left, bottom);
            const Pixel& d = level.at(right, bottom);
            // Adding 2 rounds to the nearest value: a sum of 3 gives 1, not 0. The largest sum,
            // 1020, gives 255 and still fits.
            const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
            smaller.at(x, y) = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
                                mean(a.a + b.a + c.a + d.a)};
        }
    }
    return smaller;
}

}  // namespace render
