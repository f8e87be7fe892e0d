/*
 * Sets up parts of a figure once, from a stored number or a joint's name.
 */
#include "rescue/markers/chosen_look.h"

#include <algorithm>

#include "platform/animation/ik.h"
#include "platform/services/settings.h"

COMPONENT(ChosenLook, Component) { FIELDS(setting, numbers); }

void ChosenLook::onCreate() { showOnly(object().children(), std::max(0, numbers.indexOf(settings::getInt(setting)))); }

COMPONENT(JointMount, Component) { FIELDS(joint); }

// Keeping the local pose makes the object's offset count from the joint instead of from the
// figure.
void JointMount::onStart() { object().setParent(*anim::findJoint(*object().parent(), joint), Keep::LocalPose); }
