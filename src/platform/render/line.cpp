/*
 * Builds a ribbon as a chain of quads, each starting at the edge where the one before ended. A
 * trail feeds the same drawing: in each late frame in which time passes, it puts its object's
 * position in front and drops outdated points from the back.
 */
#include "platform/render/line.h"

COMPONENT(render::Line, render::Drawer) {
    FIELDS(points, worldSpace, startWidth, endWidth, startColor, endColor, texture, additive);
}
COMPONENT(render::Trail, render::Line) { FIELDS(duration); }

namespace render {

Vec3 Line::worldPoint(int index) const { return worldSpace ? points[index] : object().pointToWorld(points[index]); }

Bounds Line::bounds() const {
    if (points.empty()) return Drawer::bounds();
    Bounds box = Bounds::around(worldPoint(0), math::kZero);
    for (int i = 1; i < points.count(); ++i) box.include(worldPoint(i));
    // Adding the full width to the size leaves half of it on each side.
    return Bounds::around(box.center(), box.size() + std::max(startWidth, endWidth));
}

void Line::draw(DrawList& list, const Viewpoint& from) {
    const int last = points.count() - 1;
    if (last < 1) return;
    list.style.additive = additive;
    std::array<DrawVertex, 4> segment;
    Vec3 side = from.right;
    for (int i = 0; i <= last; ++i) {
        const Vec3 point = worldPoint(i);
        // An inner point takes its direction from both neighbours, so the quads that meet there
        // share one edge; an end point uses its only neighbour.
        const Vec3 along = worldPoint(std::min(i + 1, last)) - worldPoint(std::max(i - 1, 0));
        const Vec3 across = math::normalized(math::cross(along, from.sightOf(point)));
        // A line seen end on gives no sideways direction, so the last good one stays, at first the
        // camera's right.
        if (across != math::kZero) side = across;

        const float fraction = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 edge = side * (math::lerp(startWidth, endWidth, fraction) / 2);
        const Color color = math::lerp(startColor, endColor, fraction);
        // The old end edge becomes the new start, swapped to keep the corners in order around the
        // quad.
        segment = {segment[3], segment[2], {point + edge, {fraction, 1}, color}, {point - edge, {fraction, 0}, color}};
        if (i > 0) list.addQuad(texture.get(), segment);
    }
}

void Trail::onEnable() {
    Line::onEnable();
    // Otherwise a trail enabled again would stretch from where it was last seen.
    points.clear();
    times_.clear();
}

void Trail::onLateFrame() {
    if (timing::delta() == 0) return;
    points.insert(points.begin(), object().position());
    times_.insert(times_.begin(), timing::now());
    while (!times_.empty() && timing::now() - times_.back() > duration) times_.pop_back();
    // Both lists run from newest to oldest and must stay equally long.
    points.resize(times_.size());
}

}  // namespace render
