/*
 * Runs camera, gesture and movement components inside a test engine, feeding them raw input events
 * and checking positions, zooms and velocities after a set number of frames. Scenes come from
 * short inline descriptions or a stored scene. The pan and zoom tests share a fixture with one rig
 * and a drag helper, and the remaining tests build their own engine.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Input.h"
#include "Engine/Physics/Body.h"
#include "LevelPlay/Camera/MainCam.h"
#include "LevelPlay/Camera/PinchZoom.h"
#include "LevelPlay/Camera/TouchGestures.h"
#include "Support/TestEngine.h"

namespace {

using enum Platform::InputEvent::Kind;

// The size is set before loading, so the cameras start out at 4:3 with size 4. The later resize to
// 3:2 must bring the size down to 3 while running.
TEST(MainCam, StandsBackOnSquarerScreensAndTheUiCameraFollows) {
    TestEngine engine;
    Screen::SetSize({1024, 768});
    const auto uiCamera = engine.Load("use: Scenes/Cameras")->Find("UICamera")->Get<Camera>();
    EXPECT_EQ(MainCam::Inst->cam->OrthographicSize(), 4);
    EXPECT_EQ(uiCamera->OrthographicSize(), 4);
    engine.Send({Resized, {1500, 1000}});
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 3);
}

class Rig : public testing::Test {
protected:
    /// One finger drags left by 9 pixels (half a unit) a frame. The press's next frame is a step of zero.
    void Fling(int steps) {
        engine.Send({PointerDown, {600, 300}, 0});
        for (int i = 0; i < steps; ++i) engine.Send({PointerMove, {600 - 9 * i, 300}, 0});
        // Releasing at the current position adds no movement of its own.
        engine.Send({PointerUp, Input::PointerPosition(), 0});
    }
    float X() const { return rig->Owner().Position().x; }

    TestEngine engine;
    // The zoom starts at the child camera's size of 20 and can't go below 8.
    Handle<PinchZoom> rig =
        engine
            .Load(R"({PinchZoom: {childCamera: Eye, panPlane: LocalXYRelative, minZoom: 8},
        children: [{name: Eye, at: [0, 0, -10], Camera: {orthographicSize: 20}}]})")
            ->Get<PinchZoom>();
};

TEST_F(Rig, AFlingCoastsOnTheStepsSinceItsHistoryWrapped) {
    // Ten moves, the first of zero, pan 9 * 0.5 = 4.5 units, and the 60 frames after the release
    // add nothing.
    Fling(10);
    engine.Run(60);
    EXPECT_NEAR(X(), 4.5, 1e-3);
    Fling(12);
    engine.Run();
    // Twelve moves add 11 * 0.5 = 5.5 to the earlier 4.5, making 10. This time the rig coasts, and
    // its first frame covers one step of 0.5 damped by 0.85.
    EXPECT_NEAR(X(), 10 + 0.5 * 0.85, 1e-3);
}

TEST_F(Rig, LimitsAndLocksHoldIt) {
    rig->SetCameraLimits({.right = 1}, false);
    // An active lock object is enough to stop panning, and deactivating it frees the rig again.
    const auto lock = engine.Load("PinchZoomLock: {}");
    Fling(5);
    EXPECT_EQ(X(), 0);
    lock->SetActive(false);
    Fling(5);
    // The drag asks for 4 * 0.5 = 2 units, and the right limit stops it at 1.
    EXPECT_EQ(X(), 1);
}

TEST_F(Rig, SpreadingFingersZoomInUpToTheLimit) {
    engine.Send({PointerDown, {500, 300}, 0});
    engine.Send({PointerDown, {600, 300}, 1});
    engine.Send({PointerMove, {700, 300}, 1});
    // The gap between the fingers grows from 100 to 200 pixels, so the zoom halves from 20 to 10.
    // A gap of 700 would give about 2.9, which is held at 8.
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), 10);
    engine.Send({PointerMove, {1200, 300}, 1});
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), 8);
}

TEST_F(Rig, SnapsToAPlaceAndBackToItsZoom) {
    rig->StartSnappingTo(Vec3(12, 9, 0), 14.5);
    EXPECT_GT(engine.RunUntil([&] { return !rig->IsSnapping(); }), 0);
    // The snap may end up to 2 units short of the place, but the zoom must arrive exactly.
    EXPECT_LT(glm::distance(rig->Owner().Position(), Vec3(12, 9, 0)), 2);
    EXPECT_EQ(rig->CurrentZoom(), 14.5);
    rig->RestorePreSnapZoom({});
    engine.Run(6);
    EXPECT_EQ(rig->CurrentZoom(), 20);
}

TEST_F(Rig, ThereIsOnlyOne) {
    engine.Load("PinchZoom: {}");
    EXPECT_NE(engine.TakeErrors().at(0).find("Singleton instance already exists"), std::string::npos);
    // The second rig reports an error and the fixture's rig stays the instance.
    EXPECT_EQ(PinchZoom::instance, rig);
}

TEST(TouchGestures, ASwipeGoesBeyondAQuarterInchAndAnythingLessIsATap) {
    using Gesture = TouchGestures::GestureTypes;
    TestEngine engine;
    const auto gestures = engine.Load("TouchGestures: {}")->Get<TouchGestures>();
    // Updates after each event, so every event is judged in a step of its own.
    const auto after = [&](const Platform::InputEvent& event) {
        engine.Send(event);
        return gestures->UpdateGestures();
    };
    // 24 pixels still count as a tap and 25 as a swipe. The larger axis decides the direction, and
    // the even diagonal goes to the horizontal one.
    const std::pair<Vec2, Gesture> cases[] = {{{24, 0}, Gesture::Tap},
                                              {{25, 0}, Gesture::SwipeRight},
                                              {{-30, 30}, Gesture::SwipeLeft},
                                              {{5, 30}, Gesture::SwipeUp},
                                              {{5, -30}, Gesture::SwipeDown}};
    const Vec2 start(100, 100);
    for (const auto& [move, gesture] : cases) {
        after({PointerDown, start});
        // A swipe is reported while the finger is still down, and the release then reports
        // nothing. A tap is known only at the release.
        EXPECT_EQ(after({PointerMove, start + move}), gesture == Gesture::Tap ? Gesture::None : gesture);
        EXPECT_EQ(after({PointerUp, start + move}), gesture == Gesture::Tap ? gesture : Gesture::None);
        after({PointerDown, start});
        // With no move event in between, the release carries the whole distance and must report
        // the swipe itself.
        EXPECT_EQ(after({PointerUp, start + move}), gesture) << "within one frame";
    }
}

TEST(SmoothCamera, EasesToItsTargetAtAFixedHeight) {
    TestEngine engine;
    const auto eye = engine
                         .Load(R"(children:
      - {tag: MainCamera, at: [0, 0, -10], Camera: {}, SmoothCamera: {target: Hero, fixedY: 1}}
      - {name: Hero, at: [6, -4]})")
                         ->Child(0);
    engine.Run(5);
    // Five frames in, the camera is on its way but not there, which rules out a jump.
    EXPECT_TRUE(eye->Position().x > 0.5 && eye->Position().x < 5);
    engine.Run(120);
    // Only x comes from the target. The height is fixedY rather than the target's -4, and the
    // depth stays at -10.
    EXPECT_LT(glm::distance(eye->Position(), Vec3(6, 1, -10)), 1e-3);
}

TEST(PlayerMovement, FollowsTheKeysWithLeftWinning) {
    TestEngine engine;
    const auto body = engine.Load("{Body: {}, PlayerMovement: {}}")->Get<Body>();
    // The steps build on each other: D stays held throughout, so releasing A turns the body right
    // again, and losing focus stops it without a key release.
    const std::tuple<Platform::InputEvent::Kind, char, float> steps[] = {
        {KeyDown, 'D', 5}, {KeyDown, 'A', -5}, {KeyUp, 'A', 5}, {FocusLost, 0, 0}};
    for (const auto& [kind, letter, speed] : steps) {
        engine.Send({.kind = kind, .letter = letter});
        engine.Run();
        EXPECT_EQ(body->Velocity().x, speed);
    }
}

}  // namespace
