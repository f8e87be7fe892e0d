/*
 * Looks up and renders glyphs with FreeType. One Library, made on first use, holds the handle, the
 * open faces and the lookups made so far. letter and findIcon answer from those lookups, while
 * draw renders anew on each call and leaves its pixel size set in the shared face.
 */
#include "platform/ui/drawing/fonts.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <unordered_map>

#include "platform/core/error.h"

namespace ui {
namespace {

// The order must match Face, whose value is the index here and in `letters`.
constexpr std::array kFiles{
    "/usr/share/fonts/truetype/play/Play-Regular.ttf",
    "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
constexpr float kSubpixels = 64;
constexpr float kFullCoverage = 255;

/// The open fonts, with what has been looked up in them.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&handle) != 0) raiseError("the font library cannot start");
    }
    // A copy would release the same handle twice.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // This closes the faces opened from the handle too, so they need no release of their own.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Face open(Face face) {
        const auto index = static_cast<std::size_t>(face);
        if (!faces_[index] && FT_New_Face(handle, kFiles[index], 0, &faces_[index]) != 0) {
            raiseError(fmt::format("the font {} is missing; ./play installs it", kFiles[index]));
        }
        return faces_[index];
    }

    FT_Library handle = nullptr;
    std::array<std::unordered_map<char32_t, fonts::Letter>, kFiles.size()> letters;
    std::unordered_map<std::string, unsigned> icons;

private:
    std::array<FT_Face, kFiles.size()> faces_{};
};

Library& library() {
    static Library instance;
    return instance;
}

void thicken(FT_Glyph& shape, float outline) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library().handle, &stroker) != 0) return;
    // FreeType counts in 1/64 pixel here, so an outline of 2 pixels becomes a radius of 128.
    const auto radius = static_cast<FT_Fixed>(outline * kSubpixels);
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The 1 frees the old glyph when the stroked one takes its place, so the caller still has one
    // glyph to release.
    FT_Glyph_Stroke(&shape, stroker, 1);
    FT_Stroker_Done(stroker);
}

GlyphImage imageOf(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn.left, drawn.top};
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        // Rows in the bitmap may be padded, so they are stepped by `pitch`, while the copy is
        // packed to `width` as coverageAt expects.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

}  // namespace

float GlyphImage::coverageAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return static_cast<float>(coverage[y * width + x]) / kFullCoverage;
}

fonts::Letter fonts::letter(Face face, char32_t character) {
    auto& known = library().letters[static_cast<std::size_t>(face)];
    if (const auto found = known.find(character); found != known.end()) return found->second;
    FT_Face font = library().open(face);
    // A character the font lacks gives glyph 0, which is remembered like any other.
    const unsigned glyph = FT_Get_Char_Index(font, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(font, glyph, FT_LOAD_NO_SCALE, &advance);
    // Without scaling the advance is in font units: 1024 in an em of 2048 is 0.5 of the font size,
    // whatever size draw set last.
    return known[character] = {glyph, static_cast<float>(advance) / static_cast<float>(font->units_per_EM)};
}

unsigned fonts::findIcon(const std::string& name) {
    auto& known = library().icons;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    // A name that is not found is stored as 0, so it is searched for only once.
    return known[name] = FT_Get_Name_Index(library().open(Face::Icons), name.c_str());
}

unsigned fonts::requireIcon(const std::string& name) {
    const unsigned glyph = findIcon(name);
    if (glyph == 0) raiseError(fmt::format("there is no icon \"{}\"", name));
    return glyph;
}

GlyphImage fonts::draw(Face face, unsigned glyph, int pixelSize, float outline) {
    FT_Face font = library().open(face);
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(font, 0, pixelSize) != 0 || FT_Load_Glyph(font, glyph, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(font->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) thicken(shape, outline);
    GlyphImage image;
    // On success the bitmap replaces the outline, which the 1 frees; on failure `shape` stays as
    // it was. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        image = imageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace ui
