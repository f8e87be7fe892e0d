/*
 * Keeps rendered glyphs in texture pages, so that each mix of face, glyph, size and outline is
 * drawn once while its page lasts. store fills the last page row by row at a shared cursor, and
 * run drops all pages together once there are more than four.
 */
#include "platform/ui/drawing/glyph_atlas.h"

SYSTEM(ui::GlyphAtlas);

namespace ui {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
constexpr int kWhiteSize = 4;
constexpr int kGap = 2;
constexpr std::uint8_t kFull = 255;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Face face, unsigned glyph, int pixelSize, float outline) {
    const auto [place, isNew] = entries_.try_emplace({pixelSize, glyph, face, outline});
    if (isNew) place->second = store(fonts::draw(face, glyph, pixelSize, outline));
    return place->second;
}

const render::Texture& GlyphAtlas::page() {
    if (pages_.empty()) addPage();
    return *pages_.back();
}

// The middle of the white square that addPage paints in the corner of each page: 2 / 1024 both
// ways.
Vec2 GlyphAtlas::whiteSpot() { return Vec2(kWhiteSize * 0.5f / kPageSize); }

void GlyphAtlas::run(Phase phase) {
    if (phase != Phase::Input || pages_.size() <= kMostPages) return;
    pages_.clear();
    // Entries point to their pages, so they must go with them.
    entries_.clear();
}

void GlyphAtlas::addPage() {
    render::Texture& texture = *pages_.emplace_back(std::make_unique<render::Texture>());
    texture.size = Vec2(kPageSize);
    texture.mipmaps = false;
    render::Bitmap& bitmap = texture.edit();
    for (int y = 0; y < kWhiteSize; ++y) {
        for (int x = 0; x < kWhiteSize; ++x) bitmap.at(x, y) = {kFull, kFull, kFull, kFull};
    }
    cursor_ = {kWhiteSize + kGap, kGap};
    rowHeight_ = kWhiteSize;
}

GlyphAtlas::Entry GlyphAtlas::store(const GlyphImage& image) {
    const glm::ivec2 size{image.width, image.height};
    // A blank glyph, or one over 512 pixels, gets an empty entry, which find remembers too.
    if (image.coverage.empty() || std::max(size.x, size.y) > kPageSize / 2) return {};
    // At x 1000 a glyph 30 wide would end at 1032 with its gap, so it starts a new row.
    if (cursor_.x + size.x + kGap > kPageSize) {
        cursor_ = {kGap, cursor_.y + rowHeight_ + kGap};
        rowHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.y + kGap > kPageSize) addPage();

    render::Bitmap& bitmap = pages_.back()->edit();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.at(cursor_.x + x, cursor_.y + y) = {kFull, kFull, kFull, image.coverage[y * size.x + x]};
        }
    }
    // Measured from the baseline, y up: a top of 10 with 12 rows puts the lower edge at -2.
    const Vec2 corner(image.left, image.top - size.y);
    Entry entry{pages_.back().get(),
                {corner, corner + Vec2(size)},
                {Vec2(cursor_) / float{kPageSize}, Vec2(cursor_ + size) / float{kPageSize}}};
    cursor_.x += size.x + kGap;
    rowHeight_ = std::max(rowHeight_, size.y);
    return entry;
}

}  // namespace ui
