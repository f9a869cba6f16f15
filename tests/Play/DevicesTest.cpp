/*
 * Builds small levels from one-line scene descriptions, each with a device or a few, and checks
 * how these move, shoot, break, sound and restart. A test opens a scene, usually draws a line or
 * starts play, then lets frames pass until a condition holds and looks at named objects. Time is
 * counted in frames, 60 to the second, so a delay of 1 in a scene is about 60 waits. Restarts and
 * pauses for a hint get special attention, since a device must neither carry state over a restart
 * nor move on during a pause.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "LevelPlay/Ambient/OverrideMaterialApplicator.h"
#include "LevelPlay/Cannons/Cannon.h"
#include "LevelPlay/Cannons/Projectile.h"
#include "LevelPlay/Devices/Grabber.h"
#include "LevelPlay/Devices/MovingObject.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "Support/LevelFixture.h"

namespace {

// Has no braces around it, so that a test can append further settings after a comma.
const std::string standing = "staticLevel: true, noDeathCountdown: true";

class DevicesTest : public LevelFixture {
protected:
    static Vec2 At(const std::string& name) { return Named(name).Position(); }
    // This is the cannon's own list and not a copy, so its size and contents change as frames
    // pass.
    static const std::vector<Handle<Projectile>>& Shots() {
        return Named("Cannon").Get<Cannon>()->ProjectileInstances();
    }
    // The lamp's state is read from its material: less than half blue counts as lit.
    static bool Lit() { return Named("Lamp/Bulb").Get<SpriteRenderer>()->SharedMaterial().color.b < 0.5f; }

    /// How many frames pass until the condition holds.
    int FramesUntil(const Predicate& condition) {
        // The condition is tried before the first wait, so one that already holds gives 0. After
        // 900 frames the helper gives up and reports a failure instead of hanging. The condition
        // is evaluated once more for that report, so it should have no side effects.
        int frames = 0;
        for (; frames < 900 && !condition(); ++frames) game.Wait();
        EXPECT_TRUE(condition());
        return frames;
    }
    void Pause(int frames) {
        Game::Inst->SetPausedForHint(true);
        game.Wait(frames);
        Game::Inst->SetPausedForHint(false);
    }
    void Restart() {
        game.Tap("ResetLevel");
        AwaitRestart();
    }
    /// Where the character, the shots and every solid thing of the level are.
    static std::vector<Vec2> Snapshot() {
        // The character comes first, so that a caller can leave him out by skipping one element.
        std::vector<Vec2> places{Hero()};
        for (const auto& collider : Level().Owner().GetAllBelow<Collider>())
            if (!collider->isTrigger && !collider->Get<Player>() && !collider->Get<DrawnLine>())
                places.emplace_back(collider->Owner().Position());
        for (const auto& cannon : Level().cannons)
            for (const auto& shot : cannon->ProjectileInstances()) places.push_back(shot->rb->Position());
        return places;
    }
    static void ExpectSame(const std::vector<Vec2>& now, const std::vector<Vec2>& before, float tolerance) {
        // Lists of different length, as when a shot is still about, end the comparison before it
        // reads past the shorter one. The ASSERT leaves this helper only; the calling test goes
        // on.
        ASSERT_EQ(now.size(), before.size());
        for (size_t i = 0; i < now.size(); ++i) EXPECT_LE(glm::distance(now[i], before[i]), tolerance) << i;
    }
};

TEST_F(DevicesTest, EveryDeviceActsAndThenPlaysTheSameAfterARestart) {
    // A sensor that switches on whatever the scene names "It", for devices that do nothing by
    // themselves.
    const std::string trip = "{use: Props/Sensor, at: [-3, -1.5], onEnter: It:PropEvents.On}, ";
    // In each scene something besides the character must have moved, appeared or vanished after
    // 150 frames, because the test also compares the end of play with its start. A scene added
    // here has to meet that too.
    const std::string scenes[] = {
        "{use: Props/Cannon, at: [4, 1], delay: 0.2, interval: 0.7}, {use: Props/Barrel, at: [0, 1]}",
        trip + "{use: Props/Cannon, name: It, at: [4, 1], shot: Bomb, aim: 100, waits: true}",
        "{use: Props/Mover, at: [0, 0], turn: 10}, {use: Props/Crate, at: [0, 0.6]}",
        "{use: Props/Button, at: [-3, -2], onPush: It:PropEvents.On}, {use: Props/Door, name: It}",
        trip + "{use: Props/TrapDoor, name: It, at: [2, 0]}, {use: Props/Ball, at: [2.3, 0.45]}",
        trip + "{use: Props/Rope, name: It, at: [2, 2], to: [1, -1]}",
        trip + "{use: Props/Chain, name: It, at: [2, 2], to: [1, -1]}",
        trip + "{use: Props/Keg, name: It, at: [2, -1.6]}, {use: Props/Ball, at: [2, -0.85], mass: 0.2}",
        trip +
            "{use: Props/Fan, name: It, at: [1, 0], aim: 0, blowing: false}, "
            "{use: Props/Ledge, at: [3, -0.55], width: 3}, {use: Props/Ball, at: [2, 0]}",
        "{use: Props/Grabber, at: [2, 1], prey: FallingKill}, {use: Props/Crate, at: [2, -1.6]}",
        "{use: Props/Breakable, at: [2, -1]}, {use: Props/Boulder, at: [2, 1]}",
        "{use: Props/FragileFloor, at: [2, -1], by: Untagged}, {use: Props/Ball, at: [2, 1]}",
        "{use: Props/Bumper, at: [2, -2], by: Untagged, power: 1}, {use: Props/Ball, at: [2, 1]}",
    };
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Open(scene);
        const auto play = [&] {
            Start();
            game.Wait(150);
            return Snapshot();
        };
        // The declarators run from left to right, so the first snapshot is taken before play
        // begins.
        const auto start = Snapshot(), first = play();
        // The character is left out, for his own movement would hide a device that did nothing.
        EXPECT_NE(std::vector(first.begin() + 1, first.end()), std::vector(start.begin() + 1, start.end()));
        Restart();
        // The claw needs no play to strike, and is on its way again by now.
        ExpectSame(Snapshot(), start, scene.find("Grabber") == std::string::npos ? 1e-4f : 0.5f);
        // Two runs of the physics may drift a little apart, so this tolerance is far wider than
        // the one for the restored start.
        ExpectSame(play(), first, 0.1f);
    }
}

TEST_F(DevicesTest, ShotsMoversRopesAndWindStandStillForAHintAndThenGoOn) {
    Open(
        "{use: Props/Cannon, at: [4, 2], shot: Bomb, delay: 0.2, interval: 1, fuse: 0.9}, "
        "{use: Props/Mover, at: [-3, 0]}, {use: Props/Rope, at: [-3, 3], to: [1, -1]}, "
        "{use: Props/Fan, at: [-1, -2.4]}, {use: Props/Ball, at: [-1, -1.6], mass: 0.3}");
    Start();
    game.Wait(45);
    const auto undisturbed = Snapshot();
    Restart();
    Start();
    game.Wait(30);
    const auto before = Snapshot();
    Pause(120);
    ExpectSame(Snapshot(), before, 0.02f);
    // 30 frames before the pause and 15 after it make the 45 of the undisturbed run, so the 120
    // paused frames must not count for anything.
    game.Wait(15);
    ExpectSame(Snapshot(), undisturbed, 0.05f);
}

TEST_F(DevicesTest, ACannonWindsUpBeforeEachShotAndLaunchesItSlowlyForAFrame) {
    Open("{use: Props/Cannon, at: [4, 1], speed: 10, delay: 1, interval: 2}", standing);
    Start();
    const auto windingUp = [] {
        const auto state = Named("Cannon").Get<Animator>()->State();
        // Only the first tenth of the animation counts, so a "Fire" state still running from the
        // previous shot is not taken for a new wind-up.
        return state.name == "Fire" && state.normalizedTime < 0.1f;
    };
    // The wind-up is part of the delay: 35 frames of waiting and 25 of winding up make the 60
    // frames of delay: 1.
    EXPECT_NEAR(FramesUntil(windingUp), 35, 2);
    EXPECT_NEAR(FramesUntil([] { return !Shots().empty(); }), 25, 1);
    // In its first frame the shot has a tenth of its speed of 10, and the full speed one frame
    // later. The sign is negative because it flies to the left.
    EXPECT_NEAR(Shots().at(0)->rb->Velocity().x, -1, 1e-3f);
    EXPECT_TRUE(Audio::IsPlaying("Obstacle_Firework_Shoot"));
    game.Wait();
    EXPECT_NEAR(Shots().at(0)->rb->Velocity().x, -10, 1e-3f);
    game.Wait(10);
    // Counted from the first shot, 1 + 10 + 84 + 25 frames make 120, the interval of 2 seconds.
    EXPECT_NEAR(FramesUntil(windingUp), 84, 2);
    EXPECT_NEAR(FramesUntil([] { return Shots().size() == 2; }), 25, 1);

    // The handle is taken while the cannon still exists, since Shots() looks the list up through
    // it.
    const Handle<Projectile> shot = Shots().at(0);
    Game::Inst->RemoveCurrentLevel();
    game.Wait();
    EXPECT_FALSE(shot->InUse());
}

TEST_F(DevicesTest, ALevelEventFiresAWaitingCannonWithItsWindUp) {
    Open("{use: Props/Cannon, at: [4, 1], waits: true, delay: 0, interval: 0}",
         standing + ", events: [{delay: 1, event: Cannon:Cannon.Fire}]");
    Start();
    // With the shot due after about 60 frames and a wind-up of 25, frame 45 falls between the
    // start of the wind-up, near 35, and the shot.
    game.Wait(45);
    EXPECT_EQ(Named("Cannon").Get<Animator>()->State().name, "Fire");
    EXPECT_TRUE(Shots().empty());
    game.Wait(120);
    // Two more seconds bring exactly one shot: the event does not set the cannon firing
    // repeatedly.
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(DevicesTest, AShotLeavesTheFloorAsItsBounceModeSays) {
    // Each arrives at (4, -3).
    const std::pair<const char*, Vec2> cases[] = {
        {"Forward", {2, 1.5f}}, {"Backward", {-2, 1.5f}}, {"UpNormal", {0, 1.5f}}, {"None", {4, 0}}};
    for (const auto& [mode, expected] : cases) {
        Open(fmt::format("{{use: Props/Cannon, at: [-2, 0], aim: -36.87, speed: 5, delay: 0, Cannon: "
                         "{{projectilePrefab: "
                         "{{use: Props/Shots/Boomerang, CircleCollider: {{material: {{friction: 0}}}}, "
                         "Projectile: {{bounceMode: {}, bounceMultiplier: 0.5}}}}}}}}",
                         mode),
             standing);
        Start();
        // Waits for full speed downwards first, so that the next wait sees the bounce and not the
        // slow frame of the launch.
        FramesUntil([] { return !Shots().empty() && Shots()[0]->rb->Velocity().y < -2.9f; });
        // The limit lies just below zero because a shot in mode None ends with no vertical speed
        // at all.
        FramesUntil([] { return Shots().at(0)->rb->Velocity().y > -0.1f; });
        const Handle<Body> shot = Shots().at(0)->rb;
        EXPECT_LT(glm::distance(shot->Velocity(), expected), 0.05f) << mode;
        game.Wait(8);
        // The dot product of two unit vectors is 1 when they agree, so the shot's own upward axis
        // must have turned to its new course.
        EXPECT_NEAR(glm::dot(Rotated({0, 1}, shot->Rotation()), Normalized(expected)), 1, 0.01f) << mode;
    }
}

TEST_F(DevicesTest, ABlastKillsInSightButNotBehindAWall) {
    const std::string cannon = "{use: Props/Cannon, at: [-3.3, 1], aim: 270, delay: 0, interval: 0}";
    Open(cannon + ", {use: Props/Wall, at: [-3.6, -1.5], size: [0.1, 1]}", standing);
    Start();
    FramesUntil([] { return Audio::IsPlaying("Obstacle_Explosion"); });
    EXPECT_TRUE(Game::LevelStarted() && Shots().empty());

    // The same shot without the wall has to kill; otherwise the first half would pass with a blast
    // that is merely too weak.
    Open(cannon, standing);
    Start();
    FramesUntil([] { return !Game::LevelStarted(); });
    EXPECT_TRUE(Game::CurrentDeathScene && Shots().empty());
}

TEST_F(DevicesTest, ABombKillsEvenByAGlancingBounce) {
    // The cannon stands half a unit further left than in the blast test, so that the bomb itself
    // brushes the character on its way down.
    Open("{use: Props/Cannon, at: [-3.8, 1], shot: Bomb, aim: 270, delay: 0, interval: 0, fuse: 0}",
         standing);
    Start();
    game.Wait(40);
    EXPECT_FALSE(Game::LevelStarted());
}

TEST_F(DevicesTest, ABlastPushesBodiesAndSetsOffOnlyTheTriggersNearIt) {
    Open(
        "{use: Props/Cannon, at: [0, 1], aim: 270, delay: 0, interval: 0}, {use: Props/Ball, at: [-0.55, "
        "-1.7]}, "
        "{use: Props/Barrel, name: Near, at: [0.8, -1.6], onBlast: Lamp:PropEvents.On}, "
        "{use: Props/Barrel, name: Far, at: [1.5, -1.6]}, {use: Props/Lamp}",
        standing);
    EXPECT_FALSE(Lit());
    Start();
    FramesUntil([] { return !Named("Near").IsActive(); });
    // Gives the push and the barrel's event time to reach the ball and the lamp.
    game.Wait(2);
    EXPECT_LT(Named("Ball").Get<Body>()->Velocity().x, -0.5f);
    EXPECT_TRUE(Named("Far").IsActive() && Lit());
    Restart();
    EXPECT_TRUE(Named("Near").IsActive() && !Lit());
}

TEST_F(DevicesTest, AMoverShovesALineOrWaitsUntilItIsGone) {
    // The text stops before the value of "line", which each half of the test supplies together
    // with the closing brace.
    const std::string mover =
        "{use: Props/Door, at: [0, -1.28], to: [2, 0], time: 2, timed: true, delay: 0.5, line: ";
    Open(mover + "Push}", standing);
    Handle<DrawnLine> line = Draw({{1, -1.9f}, {1.3f, -1.5f}, {1.6f, -1.9f}});
    // 180 frames are 3 seconds, enough for the delay of 0.5 and the trip of 2.
    game.Wait(180);
    EXPECT_NEAR(At("Part").x, 2, 1e-4f);
    // The vertices are relative to the line's object, so they are converted before being compared
    // with the door's place. The line started at x = 1 and must have been pushed past the door's
    // end at 2.
    EXPECT_GT(line->Owner().ToWorld(Vec3(line->Verts().front(), 0)).x, 2);
    EXPECT_FALSE(Audio::IsPlaying("Obstacle_Mover_Lp"));

    Open(mover + "DontCross}", standing);
    line = Draw({{1, -1.9f}, {1.3f, -1.5f}, {1.6f, -1.9f}});
    FramesUntil([] { return Audio::IsPlaying("Obstacle_Mover_Bump"); });
    game.Wait(180);
    // The door has stopped just short of the line's near end at x = 1 and is still there long
    // after its trip would have been over.
    EXPECT_NEAR(At("Part").x, 0.8f, 0.08f);
    EXPECT_FALSE(Audio::IsPlaying("Obstacle_Mover_Bump") || Audio::IsPlaying("Obstacle_Mover_Lp"));
    line->Owner().SetActive(false);
    game.Wait(3);
    EXPECT_TRUE(Audio::IsPlaying("Obstacle_Mover_Lp"));
    // About 1.2 of the 2 units remain, so this takes well under the 120 frames of a whole trip:
    // the door goes on from where it stopped.
    EXPECT_NEAR(FramesUntil([] { return !Named("Part").Get<MovingObject>()->IsMoving(); }), 65, 6);
}

TEST_F(DevicesTest, AnEarlyMoverWaitsAtItsHintPoseAndLoopsWithoutAJumpEitherWay) {
    Open(
        "{use: Props/Mover, early: true, timed: false, time: 2, phase: 0.5}, "
        "{name: --Hints--, children: [{use: Props/HintLine, points: [[2, 2], [3, 2]]}]}",
        standing + ", hintPauseTime: 1.5");
    const Handle<MovingObject> mover = Named("Part").Get<MovingObject>();
    EXPECT_TRUE(mover->IsMoving());
    game.Tap("BtnHint");
    // 90 frames are the hintPauseTime of 1.5 seconds.
    game.Wait(90);
    EXPECT_NEAR(At("Part").x, 1, 1e-3f);
    Start();
    for (bool backwards : {false, true}) {
        if (backwards) mover->MoveBack();
        float travelled = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const float before = At("Part").x;
            game.Wait();
            // 8 units in 240 frames average about 0.033 a frame. The limit leaves room for uneven
            // speed but catches a jump where the loop closes.
            ASSERT_LT(std::abs(At("Part").x - before), 0.06f);
            // Steps are summed without their sign, as the way to and the way fro would otherwise
            // cancel out.
            travelled += std::abs(At("Part").x - before);
        }
        EXPECT_NEAR(travelled, 8, 0.1f);
    }
}

TEST_F(DevicesTest, AButtonHoldsItsDoorOpenForAsLongAsSomethingLiesOnIt) {
    const std::string door =
        "{use: Props/Door, at: [2, 0]}, {use: Props/Button, at: [0, -2], onPush: Door:PropEvents.On, "
        "onRelease: Door:PropEvents.Off";
    const std::vector<Vec2> dash{{-0.25f, -1.5f}, {0.25f, -1.5f}};
    // Asked for a force of 5, the button must not yield to the light line, so the door stays at
    // exactly 0.
    Open(door + ", force: 5}", standing);
    Draw(dash);
    game.Wait(90);
    EXPECT_EQ(At("Part").y, 0);

    Open(door + "}", standing);
    const Handle<DrawnLine> line = Draw(dash);
    game.Wait(240);
    // A pause must not count as a release: the door is still fully open afterwards, with the line
    // lying on the button.
    Pause(60);
    game.Wait(10);
    EXPECT_NEAR(At("Part").y, 1.3f, 1e-4f);
    line->Owner().SetActive(false);
    game.Wait(60);
    EXPECT_EQ(At("Part").y, 0);
}

TEST_F(DevicesTest, AClawKillsUnlessItIsBusyWithALineAndLetsGoForARestart) {
    Open("{use: Props/Grabber, at: [0, 1]}");
    const Handle<DrawnLine> line = Draw({{-0.5f, -1.5f}, {0.5f, -1.5f}});
    // Waits until the claw is back at its own height with the line in its grip, so that the pause
    // falls while it is holding something.
    FramesUntil([] { return At("Claw").y == 1 && Named("Claw").Get<Grabber>()->Grabbed(); });
    Pause(5);
    game.Wait(20);
    EXPECT_NEAR(line->Owner().ToWorld(Vec3(line->Verts().front(), 0)).y, 1, 0.4f);
    EXPECT_FALSE(Named("Claw").HasTag("Kill"));
    Restart();
    // Inactive objects are searched too, so a line that was merely hidden under the claw would be
    // noticed.
    EXPECT_FALSE(Named("Claw").GetBelow<Body>(Include::All));
    Start();
    EXPECT_FALSE(Wins());
    EXPECT_TRUE(Game::CurrentDeathScene);
    // Death brings the restart by itself, so there is no button to tap here.
    AwaitRestart();
    Draw({{-0.5f, -1.5f}, {0.5f, -1.5f}});
    EXPECT_TRUE(Wins());
}

TEST_F(DevicesTest, AClawNeverTakesThePen) {
    Open(
        "{use: Props/Grabber, at: [0, 1], prey: [OnDraw, FallingKill]}, "
        "{use: Props/Crate, at: [0, -1.6], active: false}",
        standing);
    const Handle<Object> pen = DrawingManager::Inst->mousePointer;
    // With this tag the pen counts as prey, so the tag alone cannot be what spares it.
    pen->SetTag("OnDraw");
    game.MoveTo(Pixel({0, -1}));
    // The crate appears once the pen is already in the claw's way, so the claw meets the pen first
    // and has to pass it by.
    Named("Crate").SetActive(true);
    FramesUntil([] { return Named("Claw").Get<Grabber>()->Grabbed(); });
    EXPECT_FALSE(pen->IsWithin(Level().Owner()));
}

TEST_F(DevicesTest, AMoverForetellsWhereGoingToAndFroWouldTakeIt) {
    Open(
        "{name: Lift, at: [1, 0], MovingObject: {target: [0, 2], travelTime: 4, travelCurve: linear, "
        "startOnAwake: false}}");
    // At an even pace, 2 units in 4 seconds are 0.5 a second. Time 5 is one second into the way
    // back, 2 - 0.5 = 1.5; time 9 is one second into the next round of 8; and -1 mirrors 1.
    for (auto [time, y] : {std::pair(0.f, 0.f), {1, 0.5f}, {4, 2}, {5, 1.5f}, {9, 0.5f}, {-1, 0.5f}})
        EXPECT_EQ(Vec2(Named("Lift").Get<MovingObject>()->GetPosAtTime(time)), Vec2(1, y)) << time;
}

TEST_F(DevicesTest, ABumperTurnsTheCharacterBackOverAFloorThatHoldsOnlyOnce) {
    Open(
        "{use: Props/Ledge, at: [-3.5, -0.25], width: 3}, {use: Props/FragileFloor, at: [-1.5, -0.15]}, "
        "{use: Props/Ledge, at: [0, -0.25]}, {use: Props/Bumper, at: [1, 0.4], angle: 90}",
        "playerSpawnPos: [-3, 0.3]");
    const auto look = [] { return Named("FragileFloor").Get<SpriteRenderer>()->sprite->AssetName(); };
    Start();
    FramesUntil([] { return Hero().x > -1.5f; });
    // Pausing on the floor checks that the break does not go on during a hint.
    Pause(20);
    FramesUntil([] { return Audio::IsPlaying("Train_SpringButton"); });
    EXPECT_TRUE(Named("FragileFloor").IsActive());
    EXPECT_EQ(look(), "FragileFloorCracked");
    FramesUntil([] { return Hero().y < -1; });
    // He fell through the place of the fragile floor, around x = -1.5, and not off the far side.
    EXPECT_LT(Hero().x, -1);
    Restart();
    EXPECT_EQ(look(), "FragileFloor");
}

TEST_F(DevicesTest, ABumperThrowsBackFasterAndABlockBreaksOnlyUnderAHardTaggedBlow) {
    Open(
        "{use: Props/Bumper, at: [-2, -2], by: Untagged}, {use: Props/Ball, at: [-2, -0.3]}, "
        "{use: Props/Breakable, name: Weak, at: [0, -1.6]}, {use: Props/Crate, at: [0, 0]}, "
        "{use: Props/Breakable, name: Strong, at: [1.5, -1.6], strength: 20}, {use: Props/Crate, at: [1.5, "
        "0]}, "
        "{use: Props/Breakable, name: Picky, at: [3, -1.6]}, {use: Props/Ball, at: [3, 0], mass: 5}",
        standing);
    Start();
    const Handle<Body> ball = Named("Ball").Get<Body>();
    FramesUntil([&] { return ball->Velocity().y > 0; });
    // A fall of about 1 unit ends at √(2 × 9.81) ≈ 4.43, and the bumper returns 1.5 times that,
    // about 6.64.
    EXPECT_NEAR(ball->Velocity().y, 1.5f * std::sqrt(2 * 9.81f), 0.4f);
    game.Wait(10);
    EXPECT_FALSE(Named("Weak").IsActive());
    EXPECT_TRUE(Named("Strong").IsActive() && Named("Picky").IsActive());
}

TEST_F(DevicesTest, ARopeSagsUntilItsLoadPullsItTautAndAChainHoldsItsLength) {
    Open(
        "{use: Props/Rope, at: [-2, 2], to: [1, 0], length: 2}, {use: Props/Chain, at: [2, 2], to: [1.5, 0]}",
        standing);
    const Handle<LineRenderer> rope = Named("Rope/Hook").Get<LineRenderer>();
    // The load hangs 1 unit from the hook on a rope of length 2, so the slack must show as a dip
    // in the middle.
    EXPECT_LT(rope->Position(4).y, 1.8f);
    EXPECT_EQ(Named("Chain").GetAllBelow<Body>().size(), 2u + 6);
    Start();
    FramesUntil([] { return At("Chain/Load").x < 2; });
    // As the load passes below its hook at y = 2, a chain of length 1.5 puts it at 0.5.
    EXPECT_NEAR(At("Chain/Load").y, 0.5f, 0.15f);
    FramesUntil([] { return At("Rope/Load").x < -2; });
    game.Wait(10);
    EXPECT_NEAR(rope->Length(), 2, 0.05f);
}

TEST_F(DevicesTest, WindGivesABodyOneShareForEachRayThatReachesIt) {
    const std::string block = "Body: {gravityScale: 0}, BoxCollider: {size: [0.2, 0.5]}";
    // The rays are 0.2 apart, at y = ±0.1, ±0.3 and so on.
    Open(
        "{use: Props/Fan, at: [-2, 0], aim: 0, width: 1.8, force: 1}, "
        "{name: Front, at: [0, 0.5], " +
            block + "}, {name: Sheltered, at: [1.5, 0.5], " + block + "}",
        standing);
    EXPECT_TRUE(Audio::IsPlaying("Space_Whoosh_Lp"));
    Start();
    game.Wait();
    const float before = Named("Front").Get<Body>()->Velocity().x;
    game.Wait(60);
    EXPECT_NEAR(Named("Front").Get<Body>()->Velocity().x - before, 0.3f, 0.005f);
    EXPECT_EQ(At("Sheltered").x, 1.5f);
    Open();
    EXPECT_FALSE(Audio::IsPlaying("Space_Whoosh_Lp"));
}

TEST_F(DevicesTest, BouldersAndKegsAreHeardOnlyWhileTheyAct) {
    Open(
        "{use: Props/Boulder, name: Rolling, at: [0, -1]}, {use: Props/Boulder, at: [-2.5, -1.49]}, "
        "{use: Props/Keg, at: [0, 1], timed: true, delay: 2}",
        standing);
    Start();
    // The second boulder already rests on the ground, and lying there must not sound like an
    // impact.
    EXPECT_FALSE(Audio::IsPlaying("Obstacle_Boulder_Impact"));
    FramesUntil([] { return Audio::IsPlaying("Obstacle_Boulder_Impact"); });
    game.Wait(20);
    for (float speed : {2.0f, 0.0f}) {
        Named("Rolling").Get<Body>()->SetVelocity({speed, 0});
        // Spin left over from rolling would set the boulder moving again in the case of speed 0.
        Named("Rolling").Get<Body>()->SetAngularVelocity(0);
        game.Wait(5);
        EXPECT_EQ(Audio::IsPlaying("Obstacle_Boulder_Roll_Lp"), speed > 0);
    }
    // More than 30 frames must still be left, which also rules out a keg that has been sounding
    // since the start.
    EXPECT_GT(FramesUntil([] { return Audio::IsPlaying("SFX_Obstacle_Keg_Erupt"); }), 30);
}

TEST_F(DevicesTest, AMaterialIsAppliedAfterItsDelayAndNeverToAMissingSlot) {
    Open(
        "{use: Props/Lamp, set: {Lit: {OverrideMaterialApplicator: {delayFrameCount: 2, applyAtEndOfFrame: "
        "true}}}}");
    Named("Lit").SetActive(true);
    // A lamp lit from the outset would give 0 here, so the 2 proves the delay as well as the
    // change.
    EXPECT_EQ(FramesUntil(Lit), 2);
    const auto dim = Named("Dark").Get<OverrideMaterialApplicator>();
    dim->materialSlot = 1;
    dim->ApplyToTarget();
    // The missing slot is reported as an error, which the fixture is told to expect; the lamp
    // stays lit because the dark material went nowhere.
    expectedErrors = 1;
    EXPECT_TRUE(Lit());
}

}  // namespace
