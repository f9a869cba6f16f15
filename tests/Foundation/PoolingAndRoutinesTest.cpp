/*
 * Tests object pooling and the timing of coroutine helpers, counting in frames of a sixtieth of a
 * second. The pooling fixture makes a pool of two Puff instances, and its tests spawn and recycle
 * them to see which one comes back, and where. The routine fixture starts a routine on a runner
 * and steps the engine until the finish callback sets a flag. Frame 0 is the one in which the
 * routine starts, so a routine may finish before any frame has passed.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"
#include "Support/TestEngine.h"

namespace {

class PoolingTest : public testing::Test {
protected:
    PoolingTest() {
        // The template has to be written before it is loaded, and the pool below refers to it by
        // name.
        engine.Write("Puff.yaml", "{scale: 2, TimedDestroy: {}}");
        puff = Template<TimedDestroy>::Load("Puff");
        home = engine.Load("Pooling: {prePooledObjects: {template: Puff, poolSize: 2}}");
    }

    TestEngine engine;
    Template<TimedDestroy> puff;
    Handle<Object> home;
};

class RoutinesTest : public testing::Test {
protected:
    /// The number of frames after the start in which `finish` is called; -1 for never.
    int FinishFrame(Routine routine) {
        finished = false;
        start = Time::Frame();
        runner->StartRoutine(std::move(routine));
        const int frames = engine.RunUntil([&] { return finished; }, 400);
        runner->StopAllRoutines();
        return frames;
    }
    /// Holds in the frames from `first` to `last` after the start.
    Predicate During(int first, int last = 1000) {
        // Reads the start frame through the fixture at each call, so a predicate made once serves
        // every later FinishFrame.
        return [=, this] { return Time::Frame() - start >= first && Time::Frame() - start <= last; };
    }

    // Must stay above the runner, whose initialiser creates an object and so needs the engine to
    // exist.
    TestEngine engine;
    Handle<Component> runner = Object::Create("Runner")->Add<Component>();
    bool finished = false;
    int start = 0;
    const Action finish = [this] { finished = true; };
    std::vector<float> reports;
    const VaskUtils::Progress report = [this](float progress) { reports.push_back(progress); };
};

}  // namespace

TEST_F(PoolingTest, HandsOutTheLatestReturnedFirstAndPlacesIt) {
    const auto parent = engine.Load("{at: [3, 4], scale: 5}");
    const auto a = Pooling::Spawn(puff, parent), b = Pooling::Spawn(puff, {}, Vec3(1, 1, 0), RotationZ(30));
    EXPECT_EQ(home->ChildCount(), 0);
    EXPECT_EQ(a->Owner().Position(), Vec3(3, 4, 0));
    // The instance keeps the template's scale of 2 as its local scale, even under a parent scaled
    // by 5.
    EXPECT_EQ(a->Owner().LocalScale(), Vec3(2));
    a->Recycle();
    b->Recycle();
    // The second return is reported and ignored. Otherwise b would be in the pool twice, and the
    // spawn after next would yield it again instead of a.
    b->Recycle();
    EXPECT_TRUE(
        engine.TakeErrors().at(0).starts_with("<b>Trying to recycle an already unused object! [Puff]"));

    EXPECT_EQ(Pooling::Spawn(puff), b);
    // A spawn without a rotation keeps the angle of 30 from the last use, while the position goes
    // back to zero.
    EXPECT_NEAR(b->Owner().Angle(), 30, 1e-3);
    EXPECT_EQ(b->Owner().Position(), Vec3());
    EXPECT_EQ(Pooling::Spawn(puff), a);
    // The pool is empty now. This option refuses with a warning, whereas the default further down
    // creates an extra instance.
    EXPECT_FALSE(Pooling::Spawn(puff, {}, {}, {}, {}, Pooling::OverflowAction::DenyInstantiation));
    EXPECT_EQ(engine.TakeWarnings().at(0), "Cannot instantiate \"Puff\" - no available instance!");
    EXPECT_TRUE(Pooling::Spawn(puff)->InUse());

    engine.Write("Plain.yaml", "{}");
    EXPECT_FALSE(Pooling::Spawn(AnyTemplate::Load("Plain")));
    EXPECT_EQ(engine.TakeErrors().at(0), "[Plain] is missing a PooledObject script!");
}

TEST_F(PoolingTest, NeverHandsOutADestroyedInstanceOrOneFromAReplacedPool) {
    const auto stale = Pooling::Spawn(puff);
    // Replaces the pool while stale is in use, so returning stale must not put it into the new
    // one.
    Pooling::AddPool(puff, 3);
    stale->Recycle();
    const auto doomed = Pooling::Spawn(puff);
    EXPECT_NE(doomed, stale);
    doomed->Recycle();
    doomed->Owner().Destroy();
    engine.Run();
    // Four spawns are more than the new pool of three can supply, so the loop covers both pooled
    // and extra instances.
    for (int i = 0; i < 4; ++i) {
        const auto spawned = Pooling::Spawn(puff);
        EXPECT_TRUE(spawned && spawned != stale);
    }
}

TEST_F(PoolingTest, ASwapPutsTheNewcomerInTheOthersPlace) {
    engine.Write("Spark.yaml", "{PooledObject: {}}");
    const auto parent = engine.Load("{at: [3, 4], angle: 90}");
    const auto outgoing = Pooling::Spawn(puff, parent, Vec3(1, 2, 0), RotationZ(30));
    // The parent is turned by 90 degrees, so copying local values without regard to it would show
    // up in the world position and angle below.
    const Object& incoming = outgoing->SwapFor(AnyTemplate::Load("Spark"))->Owner();
    EXPECT_EQ(incoming.Name(), "Spark");
    EXPECT_EQ(incoming.Parent(), parent);
    EXPECT_LT(glm::distance(incoming.Position(), Vec3(1, 2, 0)), 1e-5);
    EXPECT_NEAR(incoming.Angle(), 30, 1e-3);
    EXPECT_FALSE(outgoing->InUse());
    EXPECT_EQ(outgoing->Owner().Parent(), home);
}

TEST_F(PoolingTest, ADelayedRecycleHappensOnceAndNotAfterADisable) {
    const auto twice = Pooling::Spawn(puff), disabled = Pooling::Spawn(puff);
    twice->Recycle(2);
    // The later call replaces the first delay, so the return comes after 60 frames. Were the 2 s
    // countdown still alive, it would cut short the next use of this instance, which has to last 3
    // s, or 180 frames.
    twice->Recycle(1);
    disabled->Recycle(1);
    disabled->SetEnabled(false);
    EXPECT_EQ(engine.RunUntil([&] { return !twice->InUse(); }), 60);
    Pooling::Spawn(puff)->Destroy(3);
    EXPECT_EQ(engine.RunUntil([&] { return !twice->InUse(); }), 180);
    EXPECT_TRUE(disabled->InUse());
}

TEST_F(RoutinesTest, EachFinishesOnItsFrame) {
    using namespace VaskUtils;
    const Predicate always = During(0), never = During(999);
    const Predicate broken = [gap = During(31, 31)] { return !gap(); };
    const auto refuses = [](float) { return false; };
    // The default argument is evaluated at the caller, so a failure names the line of its own
    // case.
    const auto expect = [&](int frame, Routine routine, int line = __builtin_LINE()) {
        EXPECT_EQ(FinishFrame(std::move(routine)), frame) << "line " << line;
    };
    expect(59, TimerLoop(1, {}, finish));
    expect(29, TimerLoop(1, {}, finish, false, true, 0.5f));
    expect(0, TimerLoop(1, {}, finish, /*countDown=*/true));
    // A refused update ends the loop without calling finish.
    expect(-1, TimerLoopWithUpdateCondition(1, refuses, finish));
    expect(10, TimerLoopCancellable(1, During(10), {}, {}, finish));
    expect(-1, TimerLoopWithEndCondition(1, During(10), {}, finish));
    expect(10, TimerLoopWithEndCondition(1, During(10), {}, finish, false, true));
    // Twenty paused frames, 5 to 24, are added to the usual 59. In the next case the loop is
    // cancelled during the pause and never finishes.
    expect(79, PausableTimerLoop(1, {}, finish, During(5, 24), {}));
    expect(-1, PausableTimerLoop(1, {}, finish, During(5, 24), During(9, 9)));
    expect(60, Delay(1, finish));
    expect(1, Delay(0, finish, never));
    expect(0, Delay(-1, finish, never));
    // 0.51 s is 30.6 frames, so 31 are needed, and the pause holds the count for 60 frames first:
    // 60 + 31 = 91.
    expect(91, Delay(0.51f, finish, During(1, 60)));
    expect(7, Delay(9, finish, {}, During(7)));
    expect(0, DelayFrames(0, finish));
    expect(3, DelayFrames(3, finish));
    expect(1, NextPhysicsStep(finish));
    expect(1, WaitForCondition(always, finish));
    // Running out of time still calls finish, here after half a second.
    expect(30, WaitForCondition(never, finish, 0.5f));
    // The break in frame 31 starts the count afresh, so a full second from frame 32 ends in frame
    // 92. Ten paused frames make it 102 in the cancellable case below.
    expect(92, WaitForConditionForDuration(broken, 1, finish));
    expect(3, WaitForConditionForFrames(always, 2, finish));
    expect(102, WaitForConditionForDurationCancellable(broken, 1, never, During(40, 49), finish));
    expect(-1, WaitForConditionForDurationCancellable(always, 1, During(50, 50), {}, finish));
    expect(30, RepeatIntervalTilCondition(0.5f, {}, finish, {}));
    expect(0, TobrelUtils::WaitForConditionOrTime_CR(always, 9, false, finish));
    // Comes last because time now stands still for scaled timers, and just those on unscaled time
    // can go on.
    Time::SetScale(0);
    expect(120, TimerLoopIgnoreTimescale(2, {}, finish));
    expect(30, TobrelUtils::WaitForConditionOrTime_CR(never, 0.5f, true, finish));
}

TEST_F(RoutinesTest, TimersReportFromAboveZeroToExactlyTheEnd) {
    FinishFrame(VaskUtils::TimerLoop(1, report, finish));
    ASSERT_EQ(reports.size(), 60u);
    EXPECT_GT(reports.front(), 0);
    // A quarter of the way, 15 of 60 frames, is eased to 3 * 0.25² - 2 * 0.25³ = 0.15625. The
    // countdown below is linear, giving 1 - 0.25 = 0.75.
    EXPECT_NEAR(reports[14], 0.15625f, 1e-5) << "eased";
    EXPECT_EQ(reports.back(), 1);

    reports.clear();
    FinishFrame(VaskUtils::TimerLoop(1, report, /*countDown=*/true));
    ASSERT_EQ(reports.size(), 60u);
    EXPECT_NEAR(reports[14], 0.75f, 1e-5) << "linear";
    EXPECT_EQ(reports.back(), 0);
}

TEST_F(RoutinesTest, AnimatorsAreWaitedForAndPlayedOnceEnabled) {
    const auto object =
        engine.Load("{active: false, Animator: {states: {Idle: {}, Wave: {length: 1, loop: true}}}}");
    const auto animator = object->Get<Animator>();
    VaskUtils::PlayWhenEnabled(animator, "Wave", *runner, 0.5f);
    engine.Run(10);
    object->SetActive(true);
    // Activation alone does not start Wave: the waiting routine gets to it in a later frame.
    EXPECT_EQ(animator->State().name, "Idle");
    // It is seen in its state in frame 1, with half a second to go.
    EXPECT_EQ(FinishFrame(VaskUtils::WaitForAnimation(animator, runner, finish, "Wave")), 30);
    // Wave has just ended its first lap, so 15 frames into the second leave 60 - 15 = 45.
    engine.Run(15);
    EXPECT_EQ(FinishFrame(VaskUtils::WaitForAnimation(animator, runner, finish)), 45) << "in the second lap";

    object->SetActive(false);
    // Unlike PlayWhenEnabled, this activates the object itself.
    VaskUtils::EnableObjectAndPlay(animator, "Wave", *runner);
    engine.Run();
    EXPECT_EQ(animator->State().name, "Wave");
}
