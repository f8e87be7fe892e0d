#pragma once

#include "platform/core/component.h"

namespace render {

/// A sun shines along its object's forward axis and casts the shadows; a point light reaches `range` all round.
enum class LightKind { Point, Sun };

/// A light. Surfaces are lit at their vertices, so a point light shows on figures and vehicles, not on a wide floor.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    float range = 10;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Light);
};

}  // namespace render
