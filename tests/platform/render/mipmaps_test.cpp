/*
 * Halves small grey bitmaps and compares the result pixel by pixel, covering rounding, odd sides
 * and sides of one.
 */
#include "platform/render/pipeline/mipmaps.h"

#include <gtest/gtest.h>

namespace {

using render::Bitmap;
using render::Pixel;

// Values run row by row and should number width times height. Alpha gets the same value as the
// colours, so it is averaged and checked along with them.
Bitmap grey(int width, int height, std::initializer_list<int> values) {
    Bitmap bitmap{width, height, {}};
    for (const int value : values) {
        const auto byte = static_cast<std::uint8_t>(value);
        bitmap.pixels.push_back({byte, byte, byte, byte});
    }
    return bitmap;
}

std::vector<int> greys(const Bitmap& bitmap) {
    std::vector<int> values;
    for (const Pixel& pixel : bitmap.pixels) {
        // Only red is returned, which is enough as long as the four channels agree.
        EXPECT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b && pixel.b == pixel.a);
        values.push_back(pixel.r);
    }
    return values;
}

TEST(MipmapsTest, EachPixelIsTheRoundedMeanOfTheTwoByTwoAboveIt) {
    struct Case {
        const char* what;
        Bitmap level;
        int width;
        int height;
        std::vector<int> expected;
    };
    // A mean of 0.5 gives 1 and 0.25 gives 0. With width 3 the third column is ignored: (10 + 20 +
    // 30 + 40) / 4 = 25. With width 1 just the two pixels above each other are averaged, so 0 and
    // 100 give 50.
    const Case cases[] = {
        {"rounds halves up", grey(2, 2, {0, 1, 0, 1}), 1, 1, {1}},
        {"rounds down below a half", grey(2, 2, {0, 0, 0, 1}), 1, 1, {0}},
        {"keeps rows and columns apart", grey(4, 2, {0, 0, 255, 255, 0, 0, 255, 255}), 2, 1, {0, 255}},
        {"leaves out the last column of an odd side", grey(3, 2, {10, 20, 250, 30, 40, 250}), 1, 1, {25}},
        {"keeps a side of one", grey(1, 4, {0, 100, 200, 200}), 1, 2, {50, 200}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Bitmap smaller = render::halved(test.level);
        EXPECT_EQ(smaller.width, test.width);
        EXPECT_EQ(smaller.height, test.height);
        EXPECT_EQ(greys(smaller), test.expected);
    }
}

}  // namespace
