/*
 * Builds the coroutines that other code starts to run timers, delays and waits, moving them on a
 * frame at a time. The cancellable and pausable timers share `RunTimer`, which stops short of its
 * last report so that each caller decides whether a report, a finishing call or nothing follows.
 * The holding waits share `WaitWhileHolding` in the same way and differ only in the test for long
 * enough. Time limits mostly go through `Reached`, and optional callbacks through `Call`, `Holds`
 * and `Report`, which accept empty ones. The functions in `TobrelUtils` wrap such routines and
 * start them on a component.
 */
#include "Foundation/Utilities/Routines.h"

#include "Engine/Core/Time.h"

namespace {

void Call(const Action& action) {
    if (action) action();
}

// An empty predicate counts as false, so a pause, cancel or skip condition that the caller leaves
// out never takes effect.
bool Holds(const Predicate& predicate) { return predicate && predicate(); }

/// Whether a sum of frame times has reached a limit, allowing for their rounding.
bool Reached(double elapsed, double limit) { return elapsed >= limit - 1e-5; }

// Timers count upwards inside, and only the report is turned round: a progress of 0.25 is reported
// as 0.75 when counting down.
void Report(const VaskUtils::Progress& onRepeat, double progress, bool countDown) {
    if (onRepeat) onRepeat(static_cast<float>(countDown ? 1 - progress : progress));
}

/// Runs a linear timer up to, but not including, its last report. `interrupted` tells of a cancel.
Routine RunTimer(float time, VaskUtils::Progress onRepeat, bool countDown, Predicate paused, Predicate cancel,
                 bool* interrupted) {
    // The cancel test comes before the step, so it wins in a frame where the time would also run
    // out, and it still works while paused. The flag is rewritten on each turn and is therefore
    // false after a normal end. It points into the awaiting caller, which must outlive this
    // routine.
    for (double timer = 0; !(*interrupted = Holds(cancel));) {
        if (!Holds(paused)) {
            timer += Time::Delta();
            // Leaving before the division means that a time of 0 never divides by zero.
            if (Reached(timer, time)) co_return;
            Report(onRepeat, timer / time, countDown);
        }
        co_await OneFrame();
    }
}

/// Ends once `longEnough`, given when the condition began to hold, says so, or at `maxTime`.
Routine WaitWhileHolding(Predicate condition, float maxTime,
                         std::function<bool(double seconds, int frames)> longEnough) {
    const double start = Time::Now();
    for (;;) {
        // The wait comes first, so the condition is not tested inside the start call, nor twice in
        // the frame where a hold breaks.
        co_await OneFrame();
        if (Reached(Time::Now() - start, maxTime)) co_return;
        // Each new hold is timed afresh, so earlier broken holds add nothing. The time limit is
        // looked at between holds, not during one.
        const double since = Time::Now();
        for (int frames = 0; condition(); ++frames) {
            if (longEnough(Time::Now() - since, frames)) co_return;
            co_await OneFrame();
        }
    }
}

}  // namespace

namespace VaskUtils {

using TobrelUtils::CallbackAfterOperation_CR;

Routine TimerLoop(float time, Progress onRepeat, Action onFinish, bool countDown, bool smoothStep,
                  float skipTo) {
    // Adapts a callback without an answer to one that accepts every step. It also absorbs an empty
    // `onRepeat`, since the wrapper itself is never empty.
    const auto alwaysCounts = [onRepeat = std::move(onRepeat)](float progress) {
        if (onRepeat) onRepeat(progress);
        return true;
    };
    return TimerLoopWithUpdateCondition(time, alwaysCounts, std::move(onFinish), countDown, smoothStep,
                                        skipTo);
}

Routine TimerLoop(float time, Progress onRepeat, CountDown countDown) {
    // With no end condition the timer cannot be cancelled, so it always closes with the last
    // report.
    return TimerLoopCancellable(time, {}, std::move(onRepeat), {}, {}, countDown.value);
}

Routine TimerLoopWithUpdateCondition(float time, std::function<bool(float)> onRepeat, Action onFinish,
                                     bool countDown, bool smoothStep, float skipTo) {
    // `timer` is elapsed time even when counting down, so the start is turned round. With a time
    // of 2 and `skipTo` 0.25, a count-down begins with 1.5 seconds already spent. With `skipTo` 0
    // it has nothing left to run and goes straight to the last report.
    double timer = time * (countDown ? Clamp01(1 - skipTo) : skipTo);
    // Looks one step ahead and leaves the end to the exact report below. With a time of 1 and
    // frames of 0.25, the linear reports are 0.25, 0.5 and 0.75, and the next frame gives 1.
    // Testing for a positive time keeps the division below valid.
    while (time > 0 && !Reached(timer + Time::Delta(), time)) {
        const double next = timer + Time::Delta();
        const auto linear = static_cast<float>(next / time);
        const float progress = smoothStep ? SmoothStep(linear) : linear;
        // A refused step leaves `timer` where it was, so the next frame offers about the same
        // progress again.
        if (!onRepeat || onRepeat(countDown ? 1 - progress : progress)) timer = next;
        co_await OneFrame();
    }
    // The answer to this report is ignored, so the end cannot be refused.
    if (onRepeat) onRepeat(countDown ? 0 : 1);
    Call(onFinish);
}

Routine TimerLoopCancellable(float time, Predicate endCondition, Progress onRepeat, Action onFinish,
                             Action onCancel, bool countDown) {
    bool cancelled = false;
    // `onRepeat` is copied rather than moved because the last report below still needs it.
    // `cancelled` lives in this coroutine while it waits, which keeps the pointer valid.
    Routine timer = RunTimer(time, onRepeat, countDown, {}, std::move(endCondition), &cancelled);
    co_await timer;
    if (!cancelled) Report(onRepeat, 1, countDown);
    Call(cancelled ? onCancel : onFinish);
}

Routine TimerLoopWithEndCondition(float time, Predicate endCondition, Progress onRepeat, Action onFinish,
                                  bool countDown, bool finalActionOnCondition) {
    // Passed as the cancel action, this makes an early end look like a full run: the last report
    // first, then `onFinish`. The captures are copies because the action is called after this
    // function has returned.
    const Action finalAction = [=] {
        Report(onRepeat, 1, countDown);
        Call(onFinish);
    };
    return TimerLoopCancellable(time, std::move(endCondition), onRepeat, onFinish,
                                finalActionOnCondition ? finalAction : Action(), countDown);
}

Routine PausableTimerLoop(float time, Progress onRepeat, Action onFinish, Predicate paused, Predicate cancel,
                          bool countDown) {
    bool cancelled = false;
    Routine timer = RunTimer(time, onRepeat, countDown, std::move(paused), std::move(cancel), &cancelled);
    co_await timer;
    // No last report is made here, so a caller that wants one supplies it as `onFinish`, as the
    // overload below does.
    if (!cancelled) Call(onFinish);
}

Routine PausableTimerLoop(float time, Progress onRepeat, Predicate paused, Predicate cancel,
                          CountDown countDown) {
    // Standing in for the finishing call, the last report is skipped on a cancel like any other
    // `onFinish`.
    const Action lastReport = [=] { Report(onRepeat, 1, countDown.value); };
    return PausableTimerLoop(time, onRepeat, lastReport, std::move(paused), std::move(cancel),
                             countDown.value);
}

Routine TimerLoopIgnoreTimescale(float time, Progress onRepeat, CountDown countDown) {
    const Action lastReport = [=] { Report(onRepeat, 1, countDown.value); };
    return TimerLoopIgnoreTimescale(time, onRepeat, lastReport, countDown.value);
}

Routine TimerLoopIgnoreTimescale(float time, Progress onRepeat, Action onFinish, bool countDown) {
    // Measures from a fixed start instead of adding up frames, so the first report is made with
    // next to no progress.
    const double start = Time::RealNow();
    while (!Reached(Time::RealNow() - start, time)) {
        Report(onRepeat, (Time::RealNow() - start) / time, countDown);
        co_await OneFrame();
    }
    Call(onFinish);
}

Routine Delay(float delay, Action onFinish) {
    return CallbackAfterOperation_CR(Seconds(delay), std::move(onFinish));
}

Routine Delay(float delay, Action onFinish, Predicate paused, Predicate skip) {
    // Zero still counts as time left, so a delay of 0 waits one frame, and a delay of 0.5 with
    // frames of 0.25 waits three. `skip` is tested before each wait, also while paused, and can
    // finish the delay in its first step.
    for (double left = delay; left >= 0 && !Holds(skip);) {
        co_await OneFrame();
        if (!Holds(paused)) left -= Time::Delta();
    }
    Call(onFinish);
}

Routine DelayFrames(int frames, Action onFinish) {
    // A count of zero or less waits for nothing and finishes in the first step.
    for (; frames > 0; --frames) co_await OneFrame();
    Call(onFinish);
}

Routine NextFrame(Action onNextFrame) { return DelayFrames(1, std::move(onNextFrame)); }

Routine NextPhysicsStep(Action onNextFrame) {
    return CallbackAfterOperation_CR(PhysicsStep(), std::move(onNextFrame));
}

Routine EndOfFrame(Action onNextFrame) {
    // The leading `::` picks the engine's wait; without it the name would mean this function.
    return CallbackAfterOperation_CR(::EndOfFrame(), std::move(onNextFrame));
}

Routine WaitForCondition(Predicate endCondition, Action onFinish, float maxTime) {
    return RepeatTilCondition(std::move(endCondition), {}, std::move(onFinish), false, maxTime);
}

Routine WaitForConditionForDuration(Predicate endCondition, float duration, Action onFinish, float maxTime) {
    const auto longEnough = [duration](double seconds, int) { return Reached(seconds, duration); };
    return CallbackAfterOperation_CR(WaitWhileHolding(std::move(endCondition), maxTime, longEnough),
                                     std::move(onFinish));
}

Routine WaitForConditionForFrames(Predicate endCondition, int frames, Action onFinish, float maxTime) {
    // `held` is 0 in the frame where the hold is first seen, so 3 frames need four successful
    // tests in a row.
    const auto longEnough = [frames](double, int held) { return held >= frames; };
    return CallbackAfterOperation_CR(WaitWhileHolding(std::move(endCondition), maxTime, longEnough),
                                     std::move(onFinish));
}

Routine WaitForConditionForDurationCancellable(Predicate endCondition, float duration,
                                               Predicate cancelCondition, Predicate pauseCondition,
                                               Action onFinish) {
    bool holding = false;
    double held = 0;
    do {
        co_await OneFrame();
        if (Holds(cancelCondition)) co_return;
        if (!holding) {
            // A hold cannot begin while paused. The frame that begins it adds no time: with a
            // duration of 1 and frames of 0.25, it finishes four frames later.
            holding = !Holds(pauseCondition) && endCondition();
            held = 0;
        } else if (!endCondition()) {
            // This is tested before the pause, so a condition that fails while paused still breaks
            // the hold, and the next one starts from zero.
            holding = false;
        } else if (!Holds(pauseCondition)) {
            held += Time::Delta();
        }
    } while (!holding || !Reached(held, duration));
    Call(onFinish);
}

Routine RepeatTilCondition(Predicate endCondition, Action onRepeat, Action onFinish, bool callOnStart,
                           float maxTime) {
    const double start = Time::Now();
    if (callOnStart) Call(onRepeat);
    for (;;) {
        co_await OneFrame();
        // The ending frame makes no repeat call. The condition is called without a test for
        // emptiness, so one must be given.
        if (endCondition() || Reached(Time::Now() - start, maxTime)) break;
        Call(onRepeat);
    }
    Call(onFinish);
}

Routine RepeatIntervalTilCondition(float interval, Predicate endCondition, Action onRepeat, Action onFinish,
                                   bool callOnStart) {
    if (callOnStart) Call(onRepeat);
    for (double elapsed = 0;;) {
        co_await OneFrame();
        elapsed += Time::Delta();
        if (Holds(endCondition)) break;
        if (!Reached(elapsed, interval)) continue;
        Call(onRepeat);
        // Carries the surplus over so that the average rate stays right. With an interval of 0.5
        // and frames of 0.3, calls come at 0.6 and 1.5, leaving 0.1 and then 0.2. After a long
        // frame, the calls owed follow one per frame.
        elapsed -= interval;
    }
    Call(onFinish);
}

}  // namespace VaskUtils

namespace TobrelUtils {

RoutineHandle WaitToExecute(Component& runOn, float duration, Action callback, bool _useRealtime) {
    return runOn.StartRoutine(CallbackAfterOperation_CR(
        _useRealtime ? RealSeconds(duration) : Seconds(duration), std::move(callback)));
}

RoutineHandle WaitToExecute(Component& runOn, Predicate condition, Action callback) {
    // The largest float serves as a limit that is never reached in practice, which leaves the
    // condition alone to decide.
    return ExecuteOnConditionOrAfterTime(runOn, std::move(condition), std::numeric_limits<float>::max(),
                                         std::move(callback));
}

RoutineHandle ExecuteOnConditionOrAfterTime(Component& runOn, Predicate condition, float maxDuration,
                                            Action callback, bool _useRealtime) {
    return runOn.StartRoutine(
        WaitForConditionOrTime_CR(std::move(condition), maxDuration, _useRealtime, std::move(callback)));
}

RoutineHandle ExecuteAtEndOfFrame(Component& runOn, Action callback) {
    return runOn.StartRoutine(VaskUtils::EndOfFrame(std::move(callback)));
}

RoutineHandle ExecuteAfterFrames(Component& runOn, int frames, Action callback) {
    return runOn.StartRoutine(VaskUtils::DelayFrames(frames, std::move(callback)));
}

Routine CallbackAfterOperation_CR(Wait wait, Action callback) {
    co_await wait;
    Call(callback);
}

// Runs the callback however the operation ended, so a wait that gave up at its time limit also
// gets here. Both parameters are taken by value because the coroutine must own them while it is
// suspended.
Routine CallbackAfterOperation_CR(Routine operation, Action callback) {
    co_await operation;
    Call(callback);
}

Routine WaitForConditionOrTime_CR(Predicate condition, float maxDuration, bool _useRealtime,
                                  Action callback) {
    // The time is tested first, so with a limit of 0 the condition is never asked. The callback is
    // not told which of the two ended the wait.
    for (double timer = 0; !Reached(timer, maxDuration) && !condition();) {
        co_await OneFrame();
        timer += _useRealtime ? Time::RealDelta() : Time::Delta();
    }
    Call(callback);
}

}  // namespace TobrelUtils
