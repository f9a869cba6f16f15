#pragma once

#include "Engine/Scene/Component.h"

class Animator;

/// Routines for the caller to start on a component. The first step runs inside the start call. Times are
/// in scaled seconds unless said otherwise, and an empty callback is skipped.
namespace VaskUtils {

/// Takes a timer's progress: 0 to 1, or 1 to 0 when counting down.
using Progress = std::function<void(float)>;

/// A `bool` that a lambda cannot be mistaken for.
struct CountDown {
    template <std::same_as<bool> Bool>
    CountDown(Bool value) : value(value) {}
    bool value;
};

/// Reports eased progress each frame, exactly 1 at the end, and then finishes. `skipTo` is the report to
/// start from, so a whole count-down passes 1.
Routine TimerLoop(float time, Progress onRepeat, Action onFinish, bool countDown = false,
                  bool smoothStep = true, float skipTo = 0);
/// Linear, with no finishing call.
Routine TimerLoop(float time, Progress onRepeat, CountDown countDown = false);
/// As the full `TimerLoop`, but a step whose report is answered with false does not count.
Routine TimerLoopWithUpdateCondition(float time, std::function<bool(float)> onRepeat, Action onFinish,
                                     bool countDown = false, bool smoothStep = true, float skipTo = 0);
/// Linear. Once `endCondition` holds, it calls only `onCancel`.
Routine TimerLoopCancellable(float time, Predicate endCondition, Progress onRepeat, Action onFinish = {},
                             Action onCancel = {}, bool countDown = false);
/// Linear. Once `endCondition` holds it ends silently, or else as if its time were up.
Routine TimerLoopWithEndCondition(float time, Predicate endCondition, Progress onRepeat, Action onFinish = {},
                                  bool countDown = false, bool finalActionOnCondition = false);
/// Linear, standing still while `paused`. It ends with `onFinish` in place of a last report.
Routine PausableTimerLoop(float time, Progress onRepeat, Action onFinish, Predicate paused, Predicate cancel,
                          bool countDown = false);
/// The same with a last report and no finishing call.
Routine PausableTimerLoop(float time, Progress onRepeat, Predicate paused, Predicate cancel = {},
                          CountDown countDown = false);
/// Linear over real seconds.
Routine TimerLoopIgnoreTimescale(float time, Progress onRepeat, CountDown countDown = false);
/// The same, ending with `onFinish` in place of a last report.
Routine TimerLoopIgnoreTimescale(float time, Progress onRepeat, Action onFinish, bool countDown = false);

/// Never finishes inside the start call.
Routine Delay(float delay, Action onFinish);
/// Stands still while `paused` and finishes early on `skip`. A negative delay finishes at once.
Routine Delay(float delay, Action onFinish, Predicate paused, Predicate skip = {});
Routine DelayFrames(int frames, Action onFinish);
Routine NextFrame(Action onNextFrame);
Routine NextPhysicsStep(Action onNextFrame);
Routine EndOfFrame(Action onNextFrame);

// These first test their condition one frame after the start. Reaching `maxTime` also finishes them.
Routine WaitForCondition(Predicate endCondition, Action onFinish, float maxTime = Infinity);
/// Finishes once the condition has held for `duration` without a break.
Routine WaitForConditionForDuration(Predicate endCondition, float duration, Action onFinish = {},
                                    float maxTime = Infinity);
/// Finishes once the condition has held for `frames` further frames without a break.
Routine WaitForConditionForFrames(Predicate endCondition, int frames, Action onFinish = {},
                                  float maxTime = Infinity);
/// As `WaitForConditionForDuration`, with time that does not count while paused, and a silent cancel.
Routine WaitForConditionForDurationCancellable(Predicate endCondition, float duration,
                                               Predicate cancelCondition, Predicate pauseCondition = {},
                                               Action onFinish = {});
Routine RepeatTilCondition(Predicate endCondition, Action onRepeat, Action onFinish, bool callOnStart = false,
                           float maxTime = Infinity);
/// Calls `onRepeat` every `interval`, at most once a frame; for ever when there is no condition.
Routine RepeatIntervalTilCondition(float interval, Predicate endCondition, Action onRepeat, Action onFinish,
                                   bool callOnStart = false);

/// Finishes a frame before the end of the animator's current loop, after waiting for the named state.
Routine WaitForAnimation(Handle<Animator> anim, Handle<Component> caller, Action onFinish,
                         std::string animationName = {});
/// Plays the state once the animator is active and enabled, in the next frame at the earliest.
void PlayWhenEnabled(Handle<Animator> anim, std::string state, Component& runOn, float normalizedTime = 0);
void EnableObjectAndPlay(Handle<Animator> anim, std::string state, Component& runOn,
                         float normalizedTime = 0);

}  // namespace VaskUtils

/// Deferred calls, which start themselves on the given component.
namespace TobrelUtils {

RoutineHandle WaitToExecute(Component& runOn, float duration, Action callback, bool _useRealtime = false);
/// Tests the condition at once, so the callback may run inside this call.
RoutineHandle WaitToExecute(Component& runOn, Predicate condition, Action callback);
RoutineHandle ExecuteOnConditionOrAfterTime(Component& runOn, Predicate condition, float maxDuration,
                                            Action callback, bool _useRealtime = false);
RoutineHandle ExecuteAtEndOfFrame(Component& runOn, Action callback);
RoutineHandle ExecuteAfterFrames(Component& runOn, int frames, Action callback);

Routine CallbackAfterOperation_CR(Wait wait, Action callback);
Routine CallbackAfterOperation_CR(Routine operation, Action callback);
Routine WaitForConditionOrTime_CR(Predicate condition, float maxDuration, bool _useRealtime, Action callback);

}  // namespace TobrelUtils
