/*
 * Sets text by breaking it into lines, shrinking the font until the block fits and walking a pen
 * along each baseline. Widths are kept as shares of the font size, so that the same measure serves
 * every size tried. The lines are views into the decoded string, which has to outlive them.
 */
#include "platform/ui/drawing/text_layout.h"

#include "platform/ui/drawing/utf8.h"

namespace ui {
namespace {

// As shares of the font size.
constexpr float kLinePitch = 1.22f;
constexpr float kLineHeight = 1;
constexpr float kCapitalHeight = 0.66f;
constexpr float kIconDescent = 0.125f;

constexpr float kSmallestSize = 6;
constexpr float kShrinkStep = 0.94f;

/// A line of text and its width as a share of the font size.
struct Line {
    std::u32string_view characters;
    float width;
};

float widthOf(std::u32string_view characters, Face face) {
    float width = 0;
    for (const char32_t character : characters) width += fonts::letter(face, character).advance;
    return width;
}

/// The longest start of a paragraph that ends with a whole word and fits; at least its first word.
std::u32string_view fittingStart(std::u32string_view paragraph, Face face, float widest) {
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        if (paragraph[index] == U' ') lastSpace = index;
        width += fonts::letter(face, paragraph[index]).advance;
        // While `lastSpace` is 0 there is nowhere to break, so a first word that is too long runs
        // on to its end. A space that itself crosses the limit ends the line before it.
        if (width > widest && lastSpace > 0) return paragraph.substr(0, lastSpace);
    }
    return paragraph;
}

// Gives at least one line, even for an empty text, and `blockSize` relies on that when it
// subtracts 1. A newline at the end adds an empty line.
std::vector<Line> breakLines(std::u32string_view rest, Face face, float widest) {
    std::vector<Line> lines;
    while (true) {
        const std::u32string_view line = fittingStart(rest.substr(0, rest.find(U'\n')), face, widest);
        lines.push_back({line, widthOf(line, face)});
        if (line.size() == rest.size()) return lines;
        // The extra 1 drops the space or newline at which the line ended.
        rest.remove_prefix(line.size() + 1);
    }
}

Vec2 blockSize(const std::vector<Line>& lines) {
    // Three lines are 1 + 2 * 1.22 = 3.44 font sizes high.
    Vec2 size{0, kLineHeight + kLinePitch * static_cast<float>(lines.size() - 1)};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

/// 0, a half or 1 for the three alignments of either axis.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

GlyphRun layOutText(std::string_view text, const TextFormat& format, const Area& area) {
    const std::u32string characters = decodeUtf8(text);
    const Vec2 room = area.size();
    GlyphRun run{format.face, format.fontSize};
    std::vector<Line> lines;
    Vec2 block;
    for (;; run.fontSize *= kShrinkStep) {
        // Lines are broken anew at each size, since smaller letters put more words on a line.
        // Without wrapping only newlines break.
        lines = breakLines(characters, format.face, format.wraps ? room.x / run.fontSize : math::kInfinity);
        block = blockSize(lines) * run.fontSize;
        // A size of 6 or less is accepted even if the text does not fit, which ends the loop. The
        // last step may land a little below 6.
        if ((block.x <= room.x && block.y <= room.y) || run.fontSize <= kSmallestSize) break;
    }

    // If the text is still too high, the spare room is negative and a block in the middle sticks
    // out equally above and below.
    const float top = area.max.y - (room.y - block.y) * share(format.verticalAlign);
    // The baseline lies 0.83 font sizes down, which leaves 0.17 both above the capitals and below
    // the baseline, so capitals look centred.
    Vec2 pen{0, top - (kLineHeight + kCapitalHeight) / 2 * run.fontSize};
    for (const Line& line : lines) {
        pen.x = area.min.x + (room.x - line.width * run.fontSize) * share(format.align);
        for (const char32_t character : line.characters) {
            const fonts::Letter letter = fonts::letter(format.face, character);
            run.glyphs.push_back({letter.glyph, pen});
            pen.x += letter.advance * run.fontSize;
        }
        pen.y -= kLinePitch * run.fontSize;
    }
    return run;
}

GlyphRun layOutIcon(unsigned glyph, const Area& area) {
    const float size = std::min(area.size().x, area.size().y);
    // The pen starts half a size left of the centre and 0.375 sizes below it: for a size of 40, at
    // (-20, -15) from the centre.
    return {Face::Icons, size, {{glyph, area.center() + Vec2(-0.5f, kIconDescent - 0.5f) * size}}};
}

float textWidth(std::string_view text, Face face, float fontSize) { return widthOf(decodeUtf8(text), face) * fontSize; }

}  // namespace ui
