#pragma once

#include "platform/render/texture.h"

namespace render {

enum class Gradient { Down, Right, Outward };

/// Something painted on a picture. Lengths are pixels from the top left corner; angles run clockwise from the right.
class Mark : public Asset {
public:
    /// The part of the picture that a mark covers.
    struct Extent {
        Vec2 low, high;
    };

    Color color{1, 1, 1, 1};
    List<Color> colors;  ///< In place of `color`: evenly spread stops of a gradient over the mark.
    Gradient gradient = Gradient::Down;
    float outline = 0;   ///< Above 0, only a rim this wide inside the edge is painted.
    float grow = 0;      ///< Moves the edge outward, rounding the corners.
    float blur = 0;      ///< Width of a soft edge.
    bool erase = false;  ///< Cuts the mark out of what lies below.

    void paintOn(Bitmap& bitmap) const;

private:
    /// How far the point lies outside the edge; negative inside.
    virtual float distance(Vec2 point) const = 0;
    virtual Extent extent() const = 0;
    float coverage(Vec2 point) const;
    Color colorAt(Vec2 share) const;
    DESCRIBED_DATA(Mark);
};

/// A rectangle round `at`; with corners of half its size, a circle or a pill.
class RectangleMark : public Mark {
public:
    Vec2 at{0};
    Vec2 size{0};
    float corner = 0;  ///< Radius.

private:
    float distance(Vec2 point) const override;
    Extent extent() const override;
    DESCRIBED_DATA(RectangleMark);
};

/// A line with round ends through the points or, when `filled`, the polygon they enclose.
class PathMark : public Mark {
public:
    List<Vec2> points;
    float width = 0;
    bool filled = false;

private:
    float distance(Vec2 point) const override;
    Extent extent() const override;
    DESCRIBED_DATA(PathMark);
};

/// A texture painted from marks, in their order, with smooth edges.
class Painting : public Texture {
public:
    List<Shared<Mark>> marks;

private:
    void paint(Bitmap& bitmap) const override;
    DESCRIBED_DATA(Painting);
};

}  // namespace render
