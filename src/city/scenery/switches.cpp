/*
 * Shows, hides and swaps objects at set or random times, for scenes and buttons. Each component
 * starts from its own enabling, creation or start, apart from Activator and animationFalse, whose
 * methods are called from outside.
 */
#include "city/scenery/switches.h"

#include "platform/animation/performer.h"

COMPONENT(Game_On, Component) { FIELDS(time, Camera, Game); }

COMPONENT(Obj_Static, Component) { FIELDS(Obj_S, Coins); }

void Obj_Static::onCreate() {
    if (Obj_S) {
        // Showing waits a frame longer than hiding, so an object listed both ways by components
        // created together ends up shown.
        callAfter(2 * timing::kFrame, [this] { showAll(Coins); });
    } else {
        callAfter(timing::kFrame, [this] { hideAll(Coins); });
    }
}

COMPONENT(Just_FM_Enable, Component) { FIELDS(_This, _Next, _Timer); }

void Just_FM_Enable::_Tsk() {
    hide(_This);
    show(_Next);
}

COMPONENT(Btn_Im_On, Component) { FIELDS(On, Timer, Total, All); }

void Btn_Im_On::onEnable() {
    hideAll(All);
    // Replaces whatever count was set beforehand.
    Total = All.count();
    startRoutine(reveal());
}

Routine Btn_Im_On::reveal() {
    for (int i = 0; i < Total; ++i) {
        // An empty entry costs no wait. With Timer at 0.5, the objects around it still appear half
        // a second apart.
        if (!All[i]) continue;
        show(All[i]);
        co_await until::seconds(Timer);
    }
}

COMPONENT(EffectHandler, Component) { FIELDS(Fire, Effect); }

void EffectHandler::onEnable() {
    // A number without an entry shows nothing.
    if (Effect.has(Fire)) show(Effect[Fire]);
}

COMPONENT(Die_rdm, Component) {
    FIELDS(Rbt);
    OPERATIONS(Rdm);
}

COMPONENT(acT_car, Component) { FIELDS(c1, c2, c3, c4, num); }

COMPONENT(Activator, Component) {
    FIELDS(minActiveTime, maxActiveTime);
    OPERATIONS(ActiveThisAfterTime);
}

void Activator::ActiveThisAfterTime(Ref<Object> target) {
    if (target) startRoutine(showLater(target));
}

// The target is taken by value because the routine outlives the call that started it.
Routine Activator::showLater(Ref<Object> target) {
    co_await until::seconds(rng::range(minActiveTime, maxActiveTime));
    show(target);
}

COMPONENT(animationFalse, Component) { OPERATIONS(closeAnimation, gameobjectOff); }

void animationFalse::closeAnimation() { sibling<anim::Performer>()->setEnabled(false); }
