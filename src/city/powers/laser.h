#pragma once

#include "platform/core/component.h"

namespace render {
class Line;
}

namespace city {

/// A beam between two flares that harms the enemy it meets in every frame.
struct Laser {
    // Templates.
    Ref<Object> laserBeamStart;
    Ref<Object> laserBeamLoop;  ///< Carries the line.
    Ref<Object> laserBeamEnd;

    Ref<Object> laserBeamStartPoint;  ///< The beam leaves along its forward axis.
    float laserBeamLength = 50;       ///< When it meets nothing.
    bool isLaserBeam = false;

    // Their copies while the beam is on.
    Ref<Object> _beamStart;
    Ref<Object> _beamLoop;
    Ref<Object> _beamEnd;
    Ref<render::Line> line;

    /// Does nothing without a start point, as a clip's event reaches every component that has a laser.
    void startBeam();
    /// One frame of the beam, if it is on.
    void sweepBeam(LayerMask mask, float damage);
    void endBeam();

private:
    /// Stretches the beam to the first thing in its way, and gives that thing.
    Ref<Object> stretch(LayerMask mask);
};

}  // namespace city
