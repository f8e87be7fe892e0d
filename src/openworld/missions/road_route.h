#pragma once

#include "platform/core/component.h"

namespace render {
class Line;
}

/// Draws on the maps the way along the streets from the hero to the story's next beacon, and nothing while no story
/// mission runs or its beacon is out of the way.
class RoadRoute : public Component {
public:
    Ref<Object> From;           ///< The hero.
    List<Vec3> Junctions;       ///< The crossings of the street grid.
    float Pitch = 54;           ///< Metres from one street to the next.
    float StreetHalfWidth = 8;  ///< Metres from a street's middle within which a point counts as on it.
    float Height = 0;           ///< Of the drawn line.
    Ref<render::Line> Way;

private:
    void onFrame() override;
    /// The corners of the way from one point to another: the crossings between them, along the streets.
    std::vector<Vec3> corners(Vec3 start, Vec3 goal) const;
    /// Whether a point may be walked to straight from a crossing.
    bool reaches(Vec3 point, Vec3 junction) const;
    bool adjacent(Vec3 first, Vec3 second) const;

    DESCRIBED(RoadRoute);
};
