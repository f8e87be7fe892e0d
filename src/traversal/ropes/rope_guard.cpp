/*
 * Tells a rope move whether something else already carries the hero, and frees him from a climb
 * before the move starts. The answers come straight from the flags of the components on his object
 * at the moment of the call, so nothing is stored here.
 */
#include "traversal/ropes/rope_guard.h"

#include "platform/animation/animator.h"
#include "platform/render/line.h"
#include "traversal/climbing/climber.h"
#include "traversal/ropes/rope_pull.h"
#include "traversal/ropes/rope_swing.h"
#include "traversal/ropes/rope_throw.h"
#include "traversal/ropes/web_moves.h"

namespace {

template <class Move>
bool anyOther(const Component& asking, bool (*moving)(const Move&)) {
    for (const Ref<Move>& move : asking.object().getAll<Move>()) {
        // The asking component is skipped, or its own flags would make it refuse itself.
        if (move.get() != &asking && moving(*move)) return true;
    }
    return false;
}

bool throwing(const my_RopeThrow& thrower) { return thrower.throwRopeChk || thrower.isInAir; }

bool swinging(const TPC_Rope& swing) { return swing.move2B || swing.skySwingMove || swing.movegrab; }

bool pulling(const TPC_RopeHandler& handler) { return handler.Rope_Start; }

bool webbing(const MyRobeHandler& web) { return web.move || web.skySwingMove || web.movegrab; }

}  // namespace

bool anotherRopeMoves(const Component& asking) {
    return anyOther<my_RopeThrow>(asking, &throwing) || anyOther<TPC_Rope>(asking, &swinging) ||
           anyOther<TPC_RopeHandler>(asking, &pulling) || anyOther<MyRobeHandler>(asking, &webbing);
}

bool isHeldElsewhere(const Component& asking, const Climber* own) {
    for (const Ref<Climber>& climber : asking.object().getAll<Climber>()) {
        if (climber.get() != own && climber->holdsHero()) return true;
    }
    return anotherRopeMoves(asking);
}

void releaseHero(const Component& asking) {
    for (const Ref<Climber>& climber : asking.object().getAll<Climber>()) {
        // `Rope_Climb` is not among the flags that `pulling` reads, so a rope climb does not block
        // a new move. It is ended here instead, next to the climbers' own climbs.
        if (climber->holdsHero()) climber->ExitClimb();
    }
    for (const Ref<TPC_RopeHandler>& handler : asking.object().getAll<TPC_RopeHandler>()) {
        if (handler->Rope_Climb) handler->letGo();
    }
}
