/*
 * Runs routines as coroutines, each started one in a task that holds its outermost body, the
 * innermost awaited body and the current wait. `Start` runs the first step at once, and `Resume`
 * then steps the tasks whose wait is over at the given moment. A failure passes from an awaited
 * body to the one that awaits it, and from the outermost to `Guarded`, after which the task is
 * stopped. `Sweep` frees the tasks that no longer run.
 */
#include "Engine/Scene/Routine.h"

#include <memory>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/RoutineRunner.h"

using RoutineRunner::Moment;

struct RoutineTask : Tracked {
    RoutineTask(Component& owner, Routine body)
        : owner(owner), epoch(owner.routineEpoch), root(std::move(body)), innermost(root.coroutine) {
        if (innermost) innermost.promise().task = this;
    }

    // Besides reaching its end, a task stops running when its flag is set, its owner is destroyed
    // or the owner's epoch moves on.
    bool Running() const { return innermost && !stopped && owner && owner->routineEpoch == epoch; }

    void BeginWait(const Wait& next) {
        wait = next;
        waitFrame = Time::Frame();
        // The allowance keeps rounding from adding a frame to a wait of a whole number of frames.
        deadline =
            (next.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + next.seconds - 1e-5;
        waiting = true;
    }

    bool WaitIsOver(Moment moment) const {
        const bool afterCallbacks = moment == Moment::AfterFrameCallbacks;
        // A wait of 0 seconds that begins in frame 10 is therefore over in frame 11 at the
        // earliest.
        const bool laterFrame = afterCallbacks && Time::Frame() > waitFrame;
        switch (wait.kind) {
            case Wait::Kind::Frame: return laterFrame;
            case Wait::Kind::Seconds: return laterFrame && Time::Now() >= deadline;
            case Wait::Kind::RealSeconds: return laterFrame && Time::RealNow() >= deadline;
            case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
            case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
            case Wait::Kind::Condition: return laterFrame && wait.condition();
            case Wait::Kind::Routine: return afterCallbacks && !wait.routine.Running();
        }
        return false;
    }

    /// Runs to the next wait, entering and leaving awaited routines on the way.
    void Step() {
        waiting = false;
        while (!waiting && Running()) {
            const Routine::Coroutine current = innermost;
            current.resume();
            // Not being done means that the body began a wait, or that it awaits another body,
            // which is now `innermost` and is resumed next.
            if (!current.done()) continue;
            // The awaiting body continues and rethrows the failure in `await_resume`. The
            // outermost body has no parent, so its failure leaves from here.
            innermost = current.promise().parent;
            if (!innermost && current.promise().failure) std::rethrow_exception(current.promise().failure);
        }
    }

    template <class Work>
    void StopOnFailure(Work work) {
        if (!Guarded(*owner, work)) stopped = true;
    }

    Handle<Component> owner;
    uint32_t epoch;
    Routine root;
    Routine::Coroutine innermost;
    Wait wait;
    int waitFrame = 0;
    double deadline = 0;
    bool waiting = false, stopped = false;
};

bool RoutineHandle::Running() const { return task && task->Running(); }

void RoutineHandle::Stop() const {
    // Only a mark is set, because the coroutine may be running at this moment and must not be
    // freed under itself.
    if (task) task->stopped = true;
}

Wait OneFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(Predicate condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

Routine::WaitAwaiter Routine::promise_type::await_transform(const Wait& wait) const {
    // A condition that already holds, or a routine that has already ended, does not suspend the
    // body at all.
    const bool over = (wait.kind == Wait::Kind::Condition && wait.condition()) ||
                      (wait.kind == Wait::Kind::Routine && !wait.routine.Running());
    if (!over) task->BeginWait(wait);
    return {over};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) const {
    return await_transform(Wait{Wait::Kind::Routine, 0, {}, other});
}

void Routine::ChildAwaiter::await_suspend(Coroutine parent) const {
    child.promise().task = parent.promise().task;
    child.promise().parent = parent;
    // The parent is suspended by now, so `Step` finds the child here and resumes it in the same
    // pass.
    parent.promise().task->innermost = child;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

namespace RoutineRunner {
namespace {

// The tasks are held by pointer, so that a running one stays in place when it starts another and
// the list grows.
PerRun<std::vector<std::unique_ptr<RoutineTask>>> tasks;

}  // namespace

RoutineHandle Start(Component& owner, Routine routine) {
    RoutineTask& task = *tasks->emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.StopOnFailure([&] { task.Step(); });
    return RoutineHandle(task);
}

void Resume(Moment moment) {
    // The count is taken beforehand, so routines started during this pass, which have had their
    // first step, are left for a later one.
    for (size_t i = 0, count = tasks->size(); i < count; ++i) {
        RoutineTask& task = *(*tasks)[i];
        if (!task.Running()) continue;
        // The test is inside the guard too, because a wait's condition may throw.
        task.StopOnFailure([&] {
            if (task.WaitIsOver(moment)) task.Step();
        });
    }
}

void Sweep() {
    // They are freed outside the list, because a local's destructor may start another routine.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : *tasks)
        if (!task->Running()) ended.push_back(std::move(task));
    // The moved tasks left null entries behind. These go before `ended` frees the tasks on return,
    // so the list is whole if a destructor adds to it.
    std::erase(*tasks, nullptr);
}

}  // namespace RoutineRunner
