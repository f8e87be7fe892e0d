/*
 * Plays a call as one coroutine whose timing, film and ending come from the subclass's plan.
 * AttendCall puts both phones up first, and converse then shows the panels, hangs up and ends the
 * call.
 */
#include "rescue/calls/phone_call.h"

#include "rescue/films/film.h"
#include "rescue/films/hand_over.h"

COMPONENT(PhoneCall, Component) {
    FIELDS(First, Second);
    OPERATIONS(AttendCall);
}
COMPONENT(callS_On_Off, Component) {}

namespace {

constexpr float kReadingSeconds = 10;
constexpr float kCallerLingers = 2;
constexpr float kRescuerLingers = 3;

}  // namespace

void PhoneCall::onStart() {
    if (plan().speed == Speed::Reset) timing::setScale(films::kNormalSpeed);
}

void PhoneCall::AttendCall() {
    const Plan call = plan();
    films::pickUpPhone(call.film->rescuer());
    films::pickUpPhone(call.film->caller());
    startRoutine(converse(call));
}

// The plan is taken by value, so the coroutine keeps its own copy across waits. With delays 2, 10
// and 2.4, the panels show at 2 and 12 seconds, hide at 22, and the skip comes at 29.4.
Routine PhoneCall::converse(Plan call) {
    co_await until::seconds(call.firstDelay);
    show(First);
    call.film->onDialogue();
    co_await until::seconds(call.secondDelay);
    show(Second);
    co_await until::seconds(kReadingSeconds);
    hideAll({First, Second});
    films::hangUp(call.film->rescuer());
    co_await until::seconds(kCallerLingers);
    films::hangUp(call.film->caller());
    co_await until::seconds(kRescuerLingers);

    if (call.instruction == Instruction::First) films::writeInstruction();
    hide(call.film->rescuer());
    // Instruction::Last takes effect only beyond this return, so it needs a nonzero skipDelay.
    if (call.skipDelay == 0) {
        call.film->OnPanel();
        co_return;
    }
    co_await until::seconds(call.skipDelay);
    if (call.instruction == Instruction::Last) films::writeInstruction();
    films::requestSkip();
}

void callS_On_Off::onEnable() { films::setRinging(true); }

void callS_On_Off::onDisable() { films::setRinging(false); }
