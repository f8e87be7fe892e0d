/*
 * Draws a beam from a start point and hurts what it meets. startBeam spawns the three parts and
 * lays them out once without doing harm; sweepBeam must then run in each frame to lay them out
 * again and deal the damage, until endBeam destroys them.
 */
#include "city/powers/laser.h"

#include "city/weapons/damage.h"
#include "platform/physics/queries.h"
#include "platform/render/line.h"

namespace city {

void Laser::startBeam() {
    if (!laserBeamStartPoint) return;
    endBeam();
    isLaserBeam = true;
    _beamStart = spawn(laserBeamStart);
    _beamLoop = spawn(laserBeamLoop);
    _beamEnd = spawn(laserBeamEnd);
    line = _beamLoop->get<render::Line>();
    stretch(physics::kDefaultLayers);
}

void Laser::sweepBeam(LayerMask mask, float damage) {
    if (isLaserBeam) hurt(stretch(mask), damage);
}

void Laser::endBeam() {
    isLaserBeam = false;
    for (const Ref<Object>& part : {_beamStart, _beamLoop, _beamEnd}) destroy(part);
}

Ref<Object> Laser::stretch(LayerMask mask) {
    const Ray ray{laserBeamStartPoint->position(), laserBeamStartPoint->forward()};
    const physics::Hit hit = physics::raycast(ray.origin, ray.direction, math::kInfinity, mask);
    // The ray has no limit, so laserBeamLength counts only on a miss: with 50, a hit 80 away still
    // stretches the beam to 80.
    const Vec3 end = hit ? hit.point : ray.at(laserBeamLength);
    _beamStart->setPose(ray.origin, math::lookRotation(ray.direction));
    _beamEnd->setPose(end, math::lookRotation(-ray.direction));
    line->points = {ray.origin, end};
    return hit.object();
}

}  // namespace city
