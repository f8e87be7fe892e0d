#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

enum class Face { Regular, Bold, Icons };

/// The pixels of one glyph, the top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the glyph's origin to its first column.
    int top = 0;   ///< From the baseline up to its first row.
    std::vector<std::uint8_t> coverage;

    /// 0..1; 0 outside the image.
    float coverageAt(int x, int y) const;
};

/// The game's fonts. Each is opened on first use; a missing file raises an error.
namespace fonts {

/// A character's glyph, and how far it moves the pen as a share of the font size.
struct Letter {
    unsigned glyph = 0;
    float advance = 0;
};

Letter letter(Face face, char32_t character);
/// 0 when the icon font has no such symbol.
unsigned findIcon(const std::string& name);
unsigned requireIcon(const std::string& name);
/// The glyph at a size in pixels, thickened by `outline` pixels all round.
GlyphImage draw(Face face, unsigned glyph, int pixelSize, float outline);

}  // namespace fonts
}  // namespace ui
