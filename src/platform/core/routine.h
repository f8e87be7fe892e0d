#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

/// What a suspended routine waits for. Made by the functions of `until`.
struct Wait {
    enum class Kind { Frame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

namespace until {

Wait nextFrame();
/// Resumes after the next physics step.
Wait physicsStep();
/// Game seconds; 0 means the next frame.
Wait seconds(float duration);
/// Seconds that ignore the time scale.
Wait realSeconds(float duration);
/// Tested once a frame, from the next frame on.
Wait condition(std::function<bool()> test);

}  // namespace until

/// A timed sequence: a member function that returns `Routine`, run by `Component::startRoutine`.
/// Inside it, `co_await until::seconds(1)` waits and `co_await otherRoutine()` runs another to its end.
/// Take arguments by value: references would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    /// The state that a routine and those nested in it share with the scheduler.
    struct Progress {
        Wait wait;
        std::coroutine_handle<> innermost;
    };

    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    /// Runs a nested routine and passes on its error.
    struct Nested : std::suspend_always {
        Frame inner;

        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };

    /// What the compiler keeps for each running coroutine.
    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        static Nested await_transform(Routine&& inner) { return {{}, inner.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    Frame frame() const { return frame_; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names one started routine. The default value names none.
struct RoutineId {
    std::uint64_t number = 0;
};
