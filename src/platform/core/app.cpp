/*
 * Drives the game frame by frame: `step` runs the systems phase by phase, with the scheduler's
 * calls in fixed places between them. Within it, `stepGame` first takes as many physics steps as
 * the clock hands out, then makes the frame's own calls. The quit and pause state is class-wide,
 * outside the `App`.
 */
#include "platform/core/app.h"

#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace {

ClassWide<bool> quitting;
ClassWide<int> pauses;

}  // namespace

App::App(std::uint64_t seed) {
    detail::Resettable::resetAll();
    rng::seed(seed);
    world_ = std::make_unique<World>();
}

App::~App() = default;

void App::run(Phase phase) {
    for (const auto& system : world_->systems()) {
        // Caught for each system, so that an `Error` in one does not keep the others from running
        // this phase.
        try {
            system->run(phase);
        } catch (const Error& error) {
            logging::fault("{}", error.what());
        }
    }
}

void App::stepPhysics() {
    Clock& clock = Clock::current();
    Scheduler& scheduler = world_->scheduler();
    while (clock.takePhysicsStep()) {
        scheduler.runPendingStarts();
        clock.inPhysicsStep = true;
        run(Phase::BeforeStep);
        scheduler.runPhysicsCalls();
        run(Phase::Step);
        scheduler.resumeAfterPhysicsStep();
        clock.inPhysicsStep = false;
    }
    run(Phase::AfterPhysics);
}

void App::stepGame() {
    Scheduler& scheduler = world_->scheduler();
    stepPhysics();
    scheduler.runFrameCalls();
    scheduler.runDueCalls();
    scheduler.resumeAfterFrameCalls();
    run(Phase::Motion);
    run(Phase::Animation);
    scheduler.runLateCalls();
}

void App::step() {
    Scheduler& scheduler = world_->scheduler();
    Clock::current().beginFrame();
    run(Phase::Input);
    run(Phase::Interface);
    run(Phase::Services);
    scheduler.runPendingStarts();
    // While time is held, physics, motion and animation stand still, but input, interface,
    // services and effects go on.
    if (!timing::held()) stepGame();
    run(Phase::Effects);

    world_->destroyWhatIsDue();
    world_->loadRequestedScene();
    scheduler.runPendingStarts();
    run(Phase::FrameEnd);
    world_->freeDestroyed();
}

void app::notifyPause(bool paused) {
    const bool wasPaused = *pauses > 0;
    // The floor of 0 ignores a resume that had no pause.
    pauses = std::max(0, *pauses + (paused ? 1 : -1));
    if (wasPaused != (*pauses > 0)) World::current().notifyPause(paused);
}

void app::quit() { quitting = true; }

bool app::quitRequested() { return *quitting; }
