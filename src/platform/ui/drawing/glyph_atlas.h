#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/core/system.h"
#include "platform/render/draw_list.h"
#include "platform/ui/area.h"
#include "platform/ui/drawing/fonts.h"

namespace ui {

/// Keeps the glyphs drawn so far in textures. Each page also has a white spot, so that panels and text share a draw.
class GlyphAtlas : public System {
public:
    /// A glyph on a page.
    struct Entry {
        const render::Texture* page = nullptr;
        Area pixels;  ///< Around the glyph's origin, y up.
        render::Area uv;
    };

    const Entry& find(Face face, unsigned glyph, int pixelSize, float outline);
    /// The page being filled, which is white at `whiteSpot()`.
    const render::Texture& page();
    static Vec2 whiteSpot();

    /// Starts afresh between frames once old sizes have piled up.
    void run(Phase phase) override;

private:
    void addPage();
    Entry store(const GlyphImage& image);

    std::vector<std::unique_ptr<render::Texture>> pages_;
    std::map<std::tuple<int, unsigned, Face, float>, Entry> entries_;
    glm::ivec2 cursor_;
    int rowHeight_ = 0;
};

}  // namespace ui
