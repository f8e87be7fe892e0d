#pragma once

#include <memory>
#include <string>

/// The places in a frame at which systems run. Between them run the calls of the components.
enum class Phase {
    Input,         ///< Raw events become this frame's input.
    Interface,     ///< Pointers and keys reach the controls.
    Services,      ///< Service results are delivered. Then: pending starts.
    BeforeStep,    ///< Before each physics step. Then: the components' step calls.
    Step,          ///< Simulation and contacts. Then: routines that wait for a step.
    AfterPhysics,  ///< Once a frame, also without a step. Then: frame calls, delayed calls, routines.
    Motion,        ///< Tweens, movers and agents.
    Animation,     ///< Poses, events, root motion and IK. Then: late calls.
    Effects,       ///< Particles, sound and layout. Then: destruction and the scene load.
    FrameEnd,
};

/// A part of the platform that exists once per `App`, such as the physics world. Register it with `SYSTEM(Name)` in
/// its source file and reach it with `systemOf<Name>()`. Systems are made before the first object and outlive the
/// last; within a phase they run in the order of their names.
class System {
public:
    virtual ~System() = default;

    virtual void run(Phase /*phase*/) {}
    /// The old scene is gone and the next is not yet built.
    virtual void onSceneChange() {}
    /// A scene could not be built, or a scene that does not exist was asked for. `lastBuilt` is the scene that was
    /// built before, or -1.
    virtual void onSceneFault(const std::string& /*message*/, int /*lastBuilt*/) {}
    virtual void onAppPause(bool /*paused*/) {}
};

namespace detail {

/// Makes a system known before `main` runs.
struct SystemRegistration {
    SystemRegistration(const char* name, std::unique_ptr<System> (*create)(), System** instance);
};

template <class T>
inline System* systemInstance = nullptr;

}  // namespace detail

/// Only while an `App` exists, and not from a system's constructor or destructor.
template <class T>
T& systemOf() {
    return static_cast<T&>(*detail::systemInstance<T>);
}

#define DETAIL_SYSTEM_NAME_AT(line) systemRegistration##line
#define DETAIL_SYSTEM_NAME(line) DETAIL_SYSTEM_NAME_AT(line)
#define SYSTEM(Class)                                                                  \
    static const ::detail::SystemRegistration DETAIL_SYSTEM_NAME(__LINE__)(            \
        #Class, []() -> std::unique_ptr<System> { return std::make_unique<Class>(); }, \
        &::detail::systemInstance<Class>)
