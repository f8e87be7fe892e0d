/*
 * Keeps a joint in the simulation's list for as long as the component is enabled.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation/simulation.h"

COMPONENT(physics::Joint, Component) { FIELDS(connected, anchor, axis, swingLimit, twistLimit); }

namespace physics {

void Joint::onEnable() { simulation().joints.add(*this); }

void Joint::onDisable() { simulation().joints.remove(*this); }

}  // namespace physics
