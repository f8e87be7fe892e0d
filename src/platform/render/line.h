#pragma once

#include "platform/render/drawer.h"

namespace render {

/// A ribbon through points that turns its face to the camera: a rope, a web, a beam.
class Line : public Drawer {
public:
    Bounds bounds() const override;
    void draw(DrawList& list, const Viewpoint& from) override;

    List<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points move with the object.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Shared<Texture> texture;  ///< Stretched once along its length.
    bool additive = false;

private:
    Vec3 worldPoint(int index) const;

    DESCRIBED(Line);
};

/// A line that follows its object and fades away behind it.
class Trail : public Line {
public:
    float duration = 0.3f;  ///< Seconds that a point lasts.

private:
    void onEnable() override;
    void onLateFrame() override;

    std::vector<float> times_;  ///< When each point was laid.
    DESCRIBED(Trail);
};

}  // namespace render
