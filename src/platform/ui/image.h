#pragma once

#include "platform/ui/graphic.h"

namespace render {
class Texture;
}

namespace ui {

/// A rounded panel of a colour, a gradient or a picture. A clear one costs nothing to draw and still blocks pointers.
class Image : public Graphic {
public:
    /// Where a partial fill starts. `Radial` runs clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    Image() { blocksPointer = true; }

    Shared<render::Texture> picture;  ///< Multiplied by the colour.
    Vec2 pictureSize;                 ///< Proportions to keep, by cropping the picture; zero stretches it.
    Color gradientFrom;               ///< Multiplies the colour at the top, or at the left when `sideways`.
    Color gradientTo;                 ///< Multiplies it at the other end.
    bool sideways = false;
    float radius = 0;    ///< Of the corners; half the size or more gives a disc or a pill.
    float ring = 0;      ///< Above 0, only an edge of this width is drawn.
    float softness = 0;  ///< The width over which the edge fades, for shadows and glows.
    float border = 0;    ///< The width of a line along the edge.
    Color borderColor;
    float depth = 0;  ///< The height of a darker side that shows below it.
    float gloss = 0;  ///< The opacity of a shine on its upper half.
    FillFrom fillFrom = FillFrom::Left;

    /// How much of it is drawn, always within 0..1.
    float fillAmount() const { return fill; }
    void setFillAmount(float amount) { fill = std::isnan(amount) ? 0 : math::clamp01(amount); }

    void paint(Painter& painter, const Area& area) const override;

private:
    void onLoaded() override { setFillAmount(fill); }
    void onFieldWritten() override { setFillAmount(fill); }

    float fill = 1;
    DESCRIBED(Image);
};

}  // namespace ui
