#pragma once

#include <glm/common.hpp>

#include "platform/math/vector.h"

namespace ui {

/// An upright rectangle, y up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at fractions of the width and height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Area grown(float margin) const { return {min - margin, max + margin}; }
    Area within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The upright box around it after it was moved by `matrix`, seen along z.
    Area transformed(const Mat4& matrix) const {
        const Vec2 middle = matrix * Vec4(center(), 0, 1);
        const Vec2 reach = (glm::abs(Vec2(matrix[0])) * size().x + glm::abs(Vec2(matrix[1])) * size().y) * 0.5f;
        return {middle - reach, middle + reach};
    }
    bool operator==(const Area&) const = default;
};

}  // namespace ui
