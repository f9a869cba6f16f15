#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/Scene/Handle.h"

struct RoutineTask;

using Action = std::function<void()>;
using Predicate = std::function<bool()>;

/// A routine that has been started. A routine can `co_await` one to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : task(task) {}

    /// False once it has ended or been stopped.
    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// Ends it silently. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RoutineTask> task;
};

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Condition, Routine };

    Kind kind = Kind::Frame;
    double seconds = 0;
    Predicate condition;
    RoutineHandle routine;
};

Wait OneFrame();
/// Scaled seconds, and at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Until the next physics step and its contact callbacks are over.
Wait PhysicsStep();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Tests at once and then once a frame.
Wait Until(Predicate condition);

/// Timed behaviour as a coroutine. It does nothing until `Component::StartRoutine` takes it or another
/// routine awaits it, which runs it in place.
///
/// A routine takes its arguments by value and is never a capturing lambda. g++ 12 destroys a lambda's
/// captures twice when it is written inside a `co_await` expression, so capture only pointers, handles,
/// numbers and references there, or name the lambda first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const { return over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
        bool over;
    };
    struct ChildAwaiter {
        bool await_ready() const { return !child; }
        void await_suspend(Coroutine parent) const;
        void await_resume() const;
        Coroutine child;
    };
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        WaitAwaiter await_transform(const Wait& wait) const;
        WaitAwaiter await_transform(RoutineHandle other) const;
        ChildAwaiter await_transform(const Routine& child) const { return {child.coroutine}; }

        RoutineTask* task = nullptr;
        Coroutine parent;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend struct RoutineTask;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};
