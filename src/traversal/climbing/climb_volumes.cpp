/*
 * Reacts to the player at two kinds of trigger: one ends his climb as he enters, the other
 * schedules an empty call as he leaves.
 */
#include "traversal/climbing/climb_volumes.h"

#include "traversal/climbing/climb_input.h"
#include "traversal/climbing/open_world_climber.h"

COMPONENT(ClimbOffForceFully, Component) { FIELDS(FreeClimb); }

COMPONENT(my_RopeJumpAtEdge, Component) { FIELDS(UpMove, UpTimer, SpiderDetCol); }

void ClimbOffForceFully::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Player")) return;
    FreeClimb = other.sibling<vFreeClimb_KRV>();
    if (!FreeClimb || !ThirdPersonInput_KRV::Instance->Building_In_Out) return;
    // The climb ends whichever of the hero's climbers holds him.
    for (const Ref<Climber>& climber : FreeClimb->object().getAll<Climber>()) {
        // Ends the first climber that holds him and stops there. The call after the loop covers a
        // hero marked as on a building whom no climber holds.
        if (climber->holdsHero()) return climber->ExitClimb();
    }
    FreeClimb->ExitClimb();
}

void my_RopeJumpAtEdge::onTriggerExit(physics::Collider& other) {
    constexpr float kOffDelay = 0.4f;
    // Several exits within 0.4 s share one pending call.
    if (other.hasTag("Player") && !isCallPending(&my_RopeJumpAtEdge::off))
        callAfter(kOffDelay, &my_RopeJumpAtEdge::off);
}
