/*
 * Paints a symbol of the icon font into a texture, placing it with the same layout as `Icon` and
 * turning the glyph's coverage into opacity pixel by pixel.
 */
#include "platform/render/draw_list.h"
#include "platform/ui/drawing/text_layout.h"

namespace ui {

/// A symbol of the icon font as a texture, for images whose picture the game swaps and for sprites.
class IconPicture : public render::Texture {
public:
    // Only a default, set here because the member belongs to the base class.
    IconPicture() { size = {128, 128}; }

    std::string icon;
    Color color;

    void onLoaded() override {
        Texture::onLoaded();
        fonts::requireIcon(icon);
    }

private:
    void paint(render::Bitmap& bitmap) const override {
        const GlyphRun run = layOutIcon(fonts::requireIcon(icon), {{}, size});
        const GlyphImage glyph = fonts::draw(run.face, run.glyphs[0].index, static_cast<int>(run.fontSize), 0);
        // Cut to whole pixels. For a size of 128 it is (0, 16).
        const glm::ivec2 origin = run.glyphs[0].origin;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // The layout counts y upwards but the rows count downwards, so in a bitmap 128
                // high the baseline is at row 128 - 16 = 112, and the glyph's first row lies `top`
                // above it.
                const float coverage = glyph.coverageAt(x - origin.x - glyph.left,  //
                                                        y - (bitmap.height - origin.y - glyph.top));
                bitmap.at(x, y) = render::toPixel(render::rgbOf(color), color.a * coverage);
            }
        }
    }

    DESCRIBED_DATA(IconPicture);
};

}  // namespace ui

ASSET(ui::IconPicture, render::Texture) { FIELDS(icon, color); }
