/*
 * Loads small scenes into a test engine, runs frames, and checks the order and effect of
 * callbacks, waits, destruction, reparenting, input and signals. Witness components and routines
 * append to one shared trace, which a test then compares or searches. The trace is global and
 * outlasts a test, so a test that compares it whole empties it first. LoadFamily does that too,
 * after a frame that gets the start callbacks out of the way.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Signal.h"
#include "Support/TestEngine.h"

namespace {

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

/// Writes each callback into the trace, and then does what a test has planted for it.
struct Witness : Component {
    void Saw(const std::string& what) {
        trace += Name() + "." + what + " ";
        // The action leaves the map before it runs, so it happens once even if this callback comes
        // round again. The text is added first, so whatever the action sets off is traced after
        // its cause.
        if (const Action action = std::exchange(planted[what], {})) action();
    }
    void OnWake() override { Saw("wake"); }
    void OnEnable() override { Saw("enable"); }
    void OnStart() override { Saw("start"); }
    void OnPhysicsStep() override { Saw("step"); }
    void OnFrame() override { Saw("frame"); }
    void OnLateFrame() override { Saw("late"); }
    void OnDisable() override { Saw("disable"); }
    void OnDestroy() override { Saw("destroy"); }
    void OnQuit() override { Saw("quit"); }

    std::map<std::string, Action> planted;
};

Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

Routine Note(Wait wait, std::string what) {
    return After(wait, [what] { trace += what + " "; });
}

Routine Sequence(Routine first, Routine second) {
    // The two waits must follow each other, not overlap: one frame and then half a second make 31
    // frames in the test below, where overlapping waits would make 30.
    co_await first;
    co_await second;
}

class SceneTest : public testing::Test {
protected:
    Handle<Witness> Named(const char* name) { return Scene::Root().Find(name)->Get<Witness>(); }
    void LoadFamily() {
        engine.Load("{name: A, Witness: {}, children: [{name: B, Witness: {}}, {name: C, Witness: {}}]}");
        engine.Run();
        TakeTrace();
    }

    TestEngine engine;
};

}  // namespace

REGISTER_COMPONENT(Witness);

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    TakeTrace();
    engine.Load(
        "{name: A, Witness: {}, children: [{name: B, Witness: {enabled: false}}, {name: C, active: false, "
        "Witness: {}}]}");
    // B wakes although its component is disabled, but it is not enabled. C's object is inactive,
    // so it does not even wake.
    EXPECT_EQ(TakeTrace(), "A.wake B.wake A.enable ");

    // These are started in another order than they come due, so the trace shows that the kind of
    // wait decides when a routine resumes. B's routine still runs after Destroy, because B goes at
    // the end of the frame.
    Named("A")->StartRoutine(Note(EndOfFrame(), "endOfFrame"));
    Named("A")->StartRoutine(Note(OneFrame(), "routine"));
    Named("B")->StartRoutine(Note(PhysicsStep(), "afterStep"));
    Named("B")->Owner().Destroy();
    engine.Run();
    EXPECT_EQ(TakeTrace(), "A.start A.step afterStep A.frame routine A.late endOfFrame B.destroy ");

    Named("C")->Owner().SetActive(true);
    Named("C")->Owner().SetActive(false);
    Named("C")->Owner().SetActive(true);
    EXPECT_EQ(TakeTrace(), "C.wake C.enable C.disable C.enable ");
    engine.Restart();
    EXPECT_EQ(TakeTrace(), "A.quit C.quit A.disable C.disable A.destroy C.destroy ");
}

TEST_F(SceneTest, WaitsEndOnTheRightFrame) {
    LoadFamily();
    // Gives the number of frames until the routine has ended, or 0 if it ends as soon as it
    // starts. A frame is a sixtieth of a second, so 0.7 seconds take 42.
    const auto framesFor = [&](Routine routine) {
        const RoutineHandle started = Named("A")->StartRoutine(std::move(routine));
        return engine.RunUntil([&] { return !started.Running(); });
    };
    const auto wait = [](Wait what) { return After(what, [] {}); };
    EXPECT_EQ(framesFor(wait(Seconds(0))), 1);
    EXPECT_EQ(framesFor(wait(Seconds(0.7f))), 42);
    EXPECT_EQ(framesFor(wait(Until([] { return true; }))), 0);
    EXPECT_EQ(framesFor(Sequence(wait(OneFrame()), wait(Seconds(0.5f)))), 31);
    const RoutineHandle other = Named("B")->StartRoutine(wait(Seconds(0.1f)));
    EXPECT_EQ(framesFor(wait({.kind = Wait::Kind::Routine, .routine = other})), 6);

    Time::SetScale(0.5f);
    EXPECT_EQ(framesFor(wait(Seconds(1))), 120);
    EXPECT_EQ(framesFor(wait(RealSeconds(1))), 60);
    EXPECT_EQ(framesFor(Sequence(wait(PhysicsStep()), wait(PhysicsStep()))), 4);
}

TEST_F(SceneTest, RoutinesEndSilentlyWithTheirObjectButNotWithTheirComponentsSwitch) {
    LoadFamily();
    Named("A")->StartRoutine(Note(OneFrame(), "disabled"));
    // Disabling the component leaves its routine running. Deactivating the object ends the routine
    // for good, even if the object is active again before the next frame.
    Named("A")->SetEnabled(false);
    Named("B")->StartRoutine(Note(OneFrame(), "deactivated"));
    Named("B")->Owner().SetActive(false);
    Named("B")->Owner().SetActive(true);
    Named("C")->StartRoutine(Sequence(After(OneFrame(), [&] { Named("C")->StopAllRoutines(); }),
                                      Note(OneFrame(), "stoppedItself")));
    engine.Run(3);
    EXPECT_NE(trace.find("disabled"), trace.npos);
    EXPECT_EQ(trace.find("deactivated"), trace.npos);
    EXPECT_EQ(trace.find("stoppedItself"), trace.npos);
}

TEST_F(SceneTest, ThingsCanBeDestroyedFromInsideAnyCallbackOrRoutine) {
    for (const std::string moment : {"step", "frame", "late", "routine"}) {
        LoadFamily();
        const auto a = Named("A"), b = Named("B"), c = Named("C");
        const auto bystander = Object::Create("D")->Add<Witness>();
        // B is destroyed through its parent and by itself, and its component is removed as well.
        // The handle must still be valid until the callback is over.
        const Action destroyAll = [=] {
            a->Owner().Destroy();
            b->Owner().Destroy();
            b->Remove();
            EXPECT_TRUE(b);
        };
        b->planted[moment] = destroyAll;
        // No callback has the name "routine", so the planted action never fires in that pass. The
        // destruction comes from a coroutine on B, whose second half must then not run.
        if (moment == "routine")
            b->StartRoutine(Sequence(After(OneFrame(), destroyAll), Note(OneFrame(), "ghost")));
        a->planted["disable"] = [=] { c->Owner().SetParent({}); };
        // A child added to an object that is being destroyed must go with it, which the object
        // count at the end of the pass proves. The bystander's destruction begins during another
        // one.
        a->planted["destroy"] = [=] {
            Object::Create("Late", a->Owner())->Add<Witness>();
            bystander->Owner().Destroy();
        };
        engine.Run(2);
        EXPECT_FALSE(a || b || bystander) << moment;
        EXPECT_EQ(TakeTrace().find("ghost"), std::string::npos);
        ASSERT_TRUE(c && c->Owner().IsActive()) << "moved out by a disable callback";
        EXPECT_THROW(a->Name(), Failure);
        c->Owner().Destroy();
        engine.Run();
        EXPECT_EQ(Scene::ObjectCount(), 0);
    }
}

TEST_F(SceneTest, AFailureIsLoggedWithItsObjectAndEndsOnlyThatCall) {
    LoadFamily();
    Named("B")->planted["frame"] = [] { Handle<Object>()->SetActive(true); };
    Named("C")->StartRoutine(
        Sequence(After(OneFrame(), [] { Fail("spilt ink"); }), Note(OneFrame(), "ghost")));
    engine.Run(2);
    const auto errors = engine.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'A/B'"), std::string::npos);
    EXPECT_TRUE(errors[1].starts_with("spilt ink"));
    EXPECT_NE(trace.find("B.frame C.frame A.late"), trace.npos);
    EXPECT_EQ(trace.find("ghost"), trace.npos);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderTurnedScaledAndMirroredParents) {
    for (const char* parentText : {"{at: [3, 1], angle: 90, scale: 2}", "{angle: 30, scale: [-1, 1]}"}) {
        const auto parent = engine.Load(parentText);
        const auto child = engine.Load("{at: [1, 2, 3], angle: 40, scale: 0.5}");
        child->SetParent(parent);
        EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 3)), 1e-5);
        EXPECT_NEAR(child->Angle(), 40, 1e-3);
        // The child's scale of 0.5 makes 2 local units 1 world unit, along its own 40 degrees,
        // even under a mirrored parent.
        EXPECT_LT(glm::distance(child->ToWorld({2, 0, 0}), Vec3(Vec2(1, 2) + Rotated({1, 0}, 40), 3)), 1e-5);
        parent->SetPosition(parent->Position() + Vec3(5, 0, 0));
        EXPECT_NEAR(child->Position().x, 6, 1e-5);
        EXPECT_THROW(parent->SetParent(child), Failure);
    }
}

TEST_F(SceneTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    using Kind = Platform::InputEvent::Kind;
    Input::Queue({Kind::PointerDown, {10, 20}});
    Input::Queue({Kind::PointerMove, {30, 20}});
    // All three events arrive together, but this frame shows the press alone, at the place where
    // it happened. The move and the release are held back for the next frame, or the press would
    // go unnoticed.
    engine.Send({Kind::PointerUp, {30, 20}});
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && !Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    engine.Run();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld());

    engine.Send({Kind::PointerDown, {1, 1}, 4});
    engine.Send({Kind::PointerDown, {9, 9}, 5});
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1)) << "a second finger is not the pointer";
    EXPECT_EQ(Input::Touches().size(), 2u);
    engine.Send({Kind::FocusLost});
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(SceneTest, ASignalSkipsListenersThatLeftOrWereDestroyed) {
    LoadFamily();
    Signal<int> signal;
    std::string heard;
    // A is called first and changes the list during the raise. B, still to come, must be skipped,
    // and the new listener must not be called in this raise.
    signal.Connect(*Named("A"), [&](int) {
        heard += "A";
        signal.Disconnect(*Named("B"));
        signal.Connect([&](int) { heard += "new"; });
    });
    signal.Connect(*Named("B"), [&](int) { heard += "B"; });
    signal.Connect(*Named("C"), [&](int) { heard += "C"; });
    Named("C")->Owner().Destroy();
    engine.Run();
    signal.Raise(1);
    EXPECT_EQ(heard, "A");
}
