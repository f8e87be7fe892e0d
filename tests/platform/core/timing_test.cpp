/*
 * Checks delayed calls and routines by stepping an exact number of frames and reading the probe's
 * journal before and after the moment something is due. A second has 60 frames at scale 1, so half
 * a second is 30. The routines defined first are the material: one waits once, one nests it and
 * then fails, and one stops itself.
 */
#include "platform/core/probe.h"
#include "support/game_test.h"

namespace {

/// A probe whose calls are counted from a clean start.
class Timing : public GameTest {
protected:
    // The probe is a member and is built before this body runs, so the frame and the take clear
    // its create, enable and start entries.
    Timing() {
        stepFrames();
        Probe::take();
    }

    Ref<Probe> probe = buildWith<Probe>(R"(object { name = "A", Probe {} })");
};

// The probe and the wait are taken by value, because the routine goes on after the call that made
// it has returned.
Routine noteTwice(Ref<Probe> probe, Wait between) {
    probe->note("before");
    co_await std::move(between);
    probe->note("after");
}

Routine nestThenFail(Ref<Probe> probe) {
    co_await noteTwice(probe, until::nextFrame());
    probe->note("outer");
    // The probe has no target here, so this call raises an error and the last note is never
    // written.
    probe->useTarget();
    probe->note("unreached");
}

Routine stopItself(Ref<Probe> probe) {
    probe->stopAllRoutines();
    co_await noteTwice(probe, until::nextFrame());
}

}  // namespace

TEST_F(Timing, DelayedCallsPileUpGoOnWhileHiddenAndEndWithTheComponent) {
    probe->callAfter(0.5f, &Probe::ping);
    probe->callAfter(0.5f, &Probe::ping);
    probe->callAfter(0.25f, &Probe::pong);
    probe->callAfter(1, &Probe::pong);
    hide(probe->object());
    // The pong at 0.25 s is due in frame 15 and both pings at 0.5 s in frame 30, so 29 frames show
    // only the pong. The pong at 1 s is still pending when the probe is destroyed and never comes.
    stepFrames(29);
    EXPECT_EQ(Probe::take(), "A.disable A.pong");
    stepFrames();
    EXPECT_EQ(Probe::take(), "A.ping A.ping");

    destroyNow(probe);
    stepSeconds(1);
    EXPECT_EQ(Probe::take(), "A.destroy");
}

TEST_F(Timing, CallsAreCancelledByOperationOrAllButSome) {
    probe->callRepeating(0, 0.5f, &Probe::ping);
    probe->callAfter(0.1f, &Probe::pong);
    probe->callAfter(0.1f, [this] { probe->note("lambda"); });
    // The operation given here is the one that is kept. Its calls at 0, 0.5 and 1 s fall within
    // the 1.2 s below, while pong and the lambda are dropped.
    probe->cancelAllCalls(&Probe::ping);
    EXPECT_FALSE(probe->isCallPending(&Probe::pong));
    stepSeconds(1.2f);
    EXPECT_EQ(Probe::take(), "A.ping A.ping A.ping");

    probe->cancelCalls(&Probe::ping);
    stepSeconds(1);
    EXPECT_EQ(Probe::take(), "");
}

TEST_F(Timing, ACallRearmedAfterOneFramesTimeRunsOnceEveryFrame) {
    for (const float scale : {1.0f, 0.2f, 5.0f}) {
        timing::setScale(scale);
        stepFrames();
        probe->cancelAllCalls();
        probe->number = 0;
        probe->pingEveryFrame();
        stepFrames(1000);
        // One direct call plus one in each of 1000 frames. A rounding error in the due time would
        // skip a frame or double a call and change the sum.
        EXPECT_EQ(probe->number, 1001) << "at scale " << scale;
    }
}

TEST_F(Timing, RoutinesWaitForWhatTheyAsk) {
    timing::setScale(0.5f);
    // At half scale, 0.5 s of game time lasts 60 frames, while 0.5 s of real time still lasts 30.
    // A wait of 0 s takes one frame, as nextFrame does.
    const std::pair<Wait, int> cases[] = {
        {until::nextFrame(), 1}, {until::seconds(0), 1}, {until::seconds(0.5f), 60}, {until::realSeconds(0.5f), 30}};
    for (const auto& [wait, frames] : cases) {
        probe->startRoutine(noteTwice(probe, wait));
        stepFrames(frames - 1);
        EXPECT_EQ(Probe::take(), "A.before");
        stepFrames();
        EXPECT_EQ(Probe::take(), "A.after");
    }
}

TEST_F(Timing, RoutinesSurviveDisablingButNotHidingOrStopping) {
    probe->startRoutine(noteTwice(probe, until::physicsStep()));
    probe->setEnabled(false);
    stepFrames(2);
    EXPECT_EQ(Probe::take(), "A.before A.disable A.after");

    probe->startRoutine(noteTwice(probe, until::nextFrame()));
    hide(probe->object());
    // The first routine ended when the object was hidden, and this one does not even reach its
    // first note. Showing the object again revives neither.
    probe->startRoutine(noteTwice(probe, until::nextFrame()));
    show(probe->object());
    stepFrames(2);
    EXPECT_EQ(Probe::take(), "A.before");

    // The routine goes on to its next wait after stopping everything, so the nested one still
    // writes its first note but is never resumed.
    probe->startRoutine(stopItself(probe));
    stepFrames(2);
    EXPECT_EQ(Probe::take(), "A.before");
}

TEST_F(Timing, ANestedRoutineReturnsToItsCallerAndAnErrorEndsTheRoutine) {
    const RoutineId routine = probe->startRoutine(nestThenFail(probe));
    EXPECT_TRUE(probe->isRoutineRunning(routine));
    stepFrames();
    // The caller goes on in the same frame in which the nested routine ends.
    EXPECT_EQ(Probe::take(), "A.before A.after A.outer");
    EXPECT_FALSE(probe->isRoutineRunning(routine));
    EXPECT_EQ(logging::takeFaults().size(), 1U);
}
