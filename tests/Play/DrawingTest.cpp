/*
 * Plays strokes through simulated pointer input and checks the lines they leave: their points,
 * lead cost, physics, decorations, and how the eraser cuts them. Most tests open a small level,
 * drive the pointer in world coordinates turned into pixels, wait a number of frames, and then
 * read the lines and the drawing manager. Frame counts matter, because a released line needs three
 * frames before it starts play. A rejected line has to be looked up below the level, since Lines()
 * leaves it out. The first test calls StrokeGeometry directly and needs no level.
 */
#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/ConvexPieces.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Utilities/Pooling.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/LineEffect.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Support/LevelFixture.h"

namespace {

class DrawingTest : public LevelFixture {
protected:
    /// Jumps from point to point, a frame each, after a frame's rest on the first.
    void Flick(const std::vector<Vec2>& points) {
        // The pointer is still down when this returns, so a caller can look at the unfinished
        // stroke and must call Release to end it. An empty list is not allowed, as front() is read
        // first.
        game.Press(Pixel(points.front()));
        for (Vec2 point : points) game.MoveTo(Pixel(point));
    }
    // Searches below the level, so it also finds a stroke that is still in progress. A line must
    // already exist, because the result is dereferenced at once.
    static Handle<LineRenderer> Ink() { return Level().Owner().GetBelow<DrawnLine>()->lineRenderers.front(); }
    // Vertices are stored in the line object's own space, so they have to go through its transform
    // to follow a line that has fallen or turned. An index past the end throws.
    static Vec2 WorldPoint(const DrawnLine& line, size_t index) {
        return line.Owner().ToWorld(Vec3(line.Verts().at(index), 0));
    }
    static DrawingManager& Manager() { return *DrawingManager::Inst; }
};

// Three points give 2 * 3 + 1 = 7 outline points, as the outline closes on its starting point.
// Each pair lies half the width, 0.1, to either side. The corner at (1, 0) is offset along x, at
// right angles to the segment that leaves it, and not mitred.
TEST(StrokeGeometry, OutlinesAPointedBandAndWeighsAllButTheLastSegment) {
    const std::vector<Vec2> points{{0, 0}, {1, 0}, {1, 2}};
    const std::vector<Vec2> expected{{1.1f, 2}, {0.9f, 0}, {0, 0.1f}, {0, -0.1f},
                                     {1.1f, 0}, {0.9f, 2}, {1.1f, 2}};
    const std::vector<Vec2> outline = StrokeGeometry::Outline(points, 0.2f);
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < outline.size(); ++i) EXPECT_LT(glm::distance(outline[i], expected[i]), 1e-5f) << i;
    // The vertical last segment is left out, so only the one from 0 to 1 counts and its midpoint
    // is 0.5.
    EXPECT_EQ(StrokeGeometry::CenterOfMass(points, 10), Vec2(0.5f, 0));
    // Leaving out the last segment, the midpoints are 1 and 2. Weights of 3 to 1 give (3 * 1 + 1 *
    // 2) / 4 = 1.25, so the segment of zero length still has weight.
    const std::vector<Vec2> uneven{{0, 0}, {2, 0}, {2, 0}, {9, 9}};
    EXPECT_EQ(StrokeGeometry::CenterOfMass(uneven, 1), Vec2(1.25f, 0));
}

TEST_F(DrawingTest, InkKeepsUpWithThePointerAndTheLineStartsTheLevelThreeFramesAfterRelease) {
    Open();
    Flick({{0, 0}, {1.02f, 0}});
    // Points lie 0.05 apart and include the start: 1.02 has room for 20 steps, so there are 21
    // points and the last is at 1.00. The remaining 0.02 gets no point yet.
    EXPECT_EQ(Ink()->PositionCount(), 21);
    EXPECT_NEAR(Ink()->Position(20).x, 1, 0.01f);
    EXPECT_NEAR(Game::LeadLeft(), 11, 0.001f);
    const Handle<Pencil> pen = Manager().PencilInstance();
    // The pen sits at the pointer itself, ahead of the last inked point.
    EXPECT_LT(glm::distance(Vec2(pen->Owner().Position()), Vec2(1.02f, 0)), 0.005f);
    EXPECT_NEAR(pen->Owner().WorldScale().x, 1, 0.001f);
    EXPECT_TRUE(pen->Owner().IsActive() && Audio::IsPlaying("Line_Draw_Lp"));

    game.Release();
    // Two frames are still too early and the third starts the level, so this pins the delay from
    // both sides.
    game.Wait(2);
    EXPECT_FALSE(Game::LevelStarted());
    game.Wait();
    EXPECT_TRUE(Game::LevelStarted());
    // Mass goes by the number of points, one share of massScale for each of the 21.
    EXPECT_NEAR(Lines().at(0)->Get<Body>()->mass, 21 * Manager().massScale, 1e-5f);
    game.Wait(90);
    EXPECT_NEAR(WorldPoint(*Lines()[0], 10).y, -1.95f, 0.01f);
    // Exact equality holds only for a body that has come fully to rest, not for one that still
    // creeps.
    EXPECT_EQ(Lines()[0]->Get<Body>()->Velocity(), Vec2(0));
    EXPECT_FALSE(pen->Owner().IsActive() || Audio::IsPlaying("Line_Draw_Lp"));
}

// With equal spacing off, points are taken where the pointer is in each frame, however far apart.
// The first point, 1, is the mean of 0.5 and 1.5, and the next stays at 1.5.
TEST_F(DrawingTest, WithoutEqualSpacingAFrameAddsOnePointAndTheFirstIsAMean) {
    Open();
    Manager().forceEqualVertDistance = false;
    Manager().initialVertsToAverage = 2;
    Flick({{0, 0}, {0.5f, 0}, {1.5f, 0}, {3, 0}});
    ASSERT_EQ(Ink()->PositionCount(), 3);
    EXPECT_NEAR(Ink()->Position(0).x, 1, 0.01f);
    EXPECT_NEAR(Ink()->Position(1).x, 1.5f, 0.01f);
    // The three points span 2 units but cost just 0.1, so in this mode lead does not go by the
    // distance covered.
    EXPECT_NEAR(Game::LeadUsed(), 0.1f, 0.001f);
}

// A stroke of 0.07 gets two points, 0.05 apart, which is too little to keep. It leaves no line and
// does not start the level, yet the lead it used is not given back.
TEST_F(DrawingTest, ADotIsDiscardedAndRunningOutOfLeadEndsDrawing) {
    Open("", "leadFor3Stars: 0.5");
    Flick({{0, 0}, {0.07f, 0}});
    game.Release();
    game.Wait(5);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(Game::LevelStarted());
    EXPECT_NEAR(Game::LeadUsed(), 0.05f, 0.001f);

    // The stroke asks for 3 units but gets about 1.5, where the lead runs out.
    EXPECT_NEAR(Draw({{0, 0}, {3, 0}})->Length(), 1.5f, 0.06f);
    EXPECT_LE(Game::LeadLeft(), 0);
    Draw({{0, 1}, {1, 1}});
    // Lead is restored between two presses that both fail: the one before has none to draw with,
    // and the one after is still blocked. The count of 1 below is the earlier long line.
    Game::ResetLead(0, true);
    Draw({{0, 1}, {1, 1}});
    EXPECT_EQ(Lines().size(), 1u) << "a press with no lead blocks drawing, even once lead is back";
}

// Play has not begun during the loop, so the crate is frozen and stops the pen just as the wall
// and the zone do. Once Start has run, the same crate lets the pen through.
TEST_F(DrawingTest, ThePenIsStoppedByWallsZonesAndFrozenBodiesButNotByRunningOnes) {
    Open(
        "{use: Props/Wall, at: [-2, 0]}, {use: Props/NoDraw, at: [0, 0], size: [0.5, 2]},"
        "{use: Props/Crate, at: [2, 0], size: 0.5, Body: {gravityScale: 0}}");
    for (float x : {-2.f, 0.f, 2.f}) {
        Flick({{x, 0}, {x + 0.1f, 0}});
        EXPECT_EQ(Ink()->PositionCount(), 0) << "a press inside takes no point, at " << x;
        // Leaves the obstacle on its left and then jumps across it in one frame, so the pen has to
        // be stopped along the path and not merely where the pointer ends up.
        game.MoveTo(Pixel({x - 0.8f, 0}));
        game.MoveTo(Pixel({x + 0.8f, 0}));
        game.Wait(10);
        // The zone is 0.5 wide, so its left edge is 0.25 from the centre. Stopping at 0.33 leaves
        // the line about 0.08 short of it.
        EXPECT_NEAR(Ink()->Positions().back().x, x - 0.33f, 0.04f) << x;
        // The line goes before the pointer is released, so the release has nothing to finish and
        // the next obstacle finds no line left over.
        Manager().DestroyLines();
        game.Release();
        EXPECT_TRUE(Lines().empty());
    }
    Start();
    Flick({{1, 0}, {3.02f, 0}});
    EXPECT_NEAR(Level().Owner().GetAllBelow<DrawnLine>().back()->Length(), 2, 0.01f);
    // The crate has no gravity, so a change of position could come only from the stroke pushing
    // it.
    EXPECT_EQ(Vec2(Named("Crate").Position()), Vec2(2, 0));
}

// The ground spans x from 0 to 2 and y from -2 to 0. The pointer goes in and out of its left side,
// and the mark must follow the held state each time, while the knock is limited by heldBackCueGap.
TEST_F(DrawingTest, APenHeldBackByTheGroundShowsItAndKnocksOnceAWhile) {
    Open("{use: Props/Ground, at: [1, -1], size: [2, 2]}");
    Manager().heldBackCueGap = 5;
    Object& mark = *Manager().heldBackMark;
    // Checks the manager's flag and the visible mark together, so the two cannot drift apart
    // unnoticed.
    const auto expectHeld = [&](bool held, const char* when) {
        EXPECT_EQ(Manager().PenHeldBack(), held) << when;
        EXPECT_EQ(mark.IsActive(), held) << when;
    };
    const auto moveAndWait = [&](Vec2 to, int frames) {
        game.MoveTo(Pixel(to));
        game.Wait(frames);
    };
    Flick({{0.5f, -0.5f}, {0.6f, -0.5f}});
    expectHeld(true, "a press in the ground");
    // The mark shows where the pointer is, not where the line was stopped.
    EXPECT_LT(glm::distance(Vec2(mark.Position()), Vec2(Manager().mousePointer->Position())), 0.001f);
    EXPECT_TRUE(Audio::IsPlaying("Line_Draw_HeldBack"));

    moveAndWait({-1, -0.5f}, 60);
    expectHeld(false, "out in the open");
    EXPECT_FALSE(Audio::IsPlaying("Line_Draw_HeldBack"));
    // Only about 60 frames have passed since the first knock, which is within the gap, so the mark
    // returns without the sound.
    moveAndWait({0.4f, -0.5f}, 3);
    expectHeld(true, "pushed into the ground's side");
    EXPECT_NEAR(Ink()->Positions().back().x, -0.05f, 0.05f) << "the line still stops at the ground";
    EXPECT_FALSE(Audio::IsPlaying("Line_Draw_HeldBack")) << "a dragging finger does not buzz";

    // These 300 frames outlast the gap, so the next hold may knock again.
    moveAndWait({-0.5f, -0.5f}, 300);
    expectHeld(false, "clear again");
    moveAndWait({0.4f, -0.5f}, 2);
    expectHeld(true, "against it again");
    EXPECT_TRUE(Audio::IsPlaying("Line_Draw_HeldBack")) << "a hold after a while knocks again";

    game.Release();
    game.Wait();
    expectHeld(false, "after the release");
}

// The stroke at y = -1.5 crosses the first crate while play is running. Such a line is drawn to
// its end, then rejected: its lead comes back, it turns red, and it fades until it is out of use.
TEST_F(DrawingTest, ALineThroughARunningBodyIsRefundedAndFadesRed) {
    Open(
        "{use: Props/Crate, at: [2, -1.58]}, {use: Props/Crate, layer: Wall, at: [0, 1], Body: "
        "{gravityScale: 0}}");
    Start();
    const float lead = Game::LeadLeft();
    Draw({{1, -1.5f}, {3, -1.5f}});
    // The one line counted here was there before the stroke. The rejected one is missing from
    // Lines(), hence the search below the level.
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_NEAR(Game::LeadLeft(), lead, 0.001f);
    const auto invalid = Level().Owner().GetAllBelow<DrawnLine>().back();
    const Color color = invalid->lineRenderers[0]->StartColor();
    EXPECT_TRUE(color.r > 0.8f && color.g == 0 && color.a < 1);
    EXPECT_TRUE(game.WaitFor([&] { return !invalid->InUse(); }, 1));

    const auto next = Draw({{-1, 1}, {1, 1}});
    ASSERT_EQ(Lines().size(), 2u) << "a body on the wall layer spoils no line";
    // The faded line is out of use by now. Should the same object serve again, it has to come back
    // with full alpha and a simulated body.
    EXPECT_EQ(next->lineRenderers[0]->StartColor().a, 1);
    EXPECT_TRUE(next->Get<Body>()->Simulated());
}

// The first stroke starts on a pin, while the second passes one unit above the other pin and so
// stays loose.
TEST_F(DrawingTest, OnlyALineDrawnThroughAPinIsAnchored) {
    Open("{use: Props/Pin, at: [0, 0]}, {use: Props/Pin, at: [3, 0]}");
    const auto pinned = Draw({{0, 0}, {1, 0}}), loose = Draw({{2.5f, 1}, {3.5f, 1}});
    Game::Inst->SetPausedForHint(true);
    // Read after the pause has begun, because the loose line may already have started to fall. The
    // exact comparison below then shows that the pause stops it completely.
    const float frozenAt = WorldPoint(*loose, 0).y;
    game.Wait(20);
    EXPECT_EQ(WorldPoint(*loose, 0).y, frozenAt);
    Game::Inst->SetPausedForHint(false);
    game.Wait(60);
    EXPECT_EQ(Vec2(pinned->Owner().Position()), Vec2(0));
    EXPECT_LT(WorldPoint(*loose, 0).y, -1.5f);
}

// Forty strokes of 1 to 20 points run over a wall and a crate. The seed is fixed, so a failure can
// be repeated, and the large amount of lead lets strokes grow as far as the vertex limit.
TEST_F(DrawingTest, AnyScribbleIsSafeAndNoLineOutgrowsItsLimit) {
    Open("{use: Props/Wall, at: [0, -1]}, {use: Props/Crate, at: [2, 0]}",
         "leadFor3Stars: 900, staticLevel: true, noDeathCountdown: true");
    RandomStream random(3);
    size_t longest = 0;
    for (int round = 0; round < 40; ++round) {
        Playtest::WaitUntilDrawingIsPossible(game);
        std::vector<Vec2> points(1 + round % 20);
        for (Vec2& point : points) point = {random.Range(-7, 7), random.Range(-4, 4)};
        Flick(points);
        game.Release();
        for (const auto& line : Lines()) longest = std::max(longest, line->Verts().size());
        // Waits 0 to 4 frames, so some rounds go on before the three-frame delay after a release
        // is over and others after it.
        game.Wait(round % 5);
    }
    // Equality checks two things: no line went past the limit, and at least one reached it, so the
    // limit was really put to the test.
    EXPECT_EQ(longest, size_t(DrawnLine::MaxVerts));
}

// The stroke to 0.97 gets 20 points, the last at 0.95. That holds two whole decal intervals of 8,
// giving dots at points 0 and 8, and 8 * 0.05 = 0.4.
TEST_F(DrawingTest, DecorationsAndParticlesFollowTheLine) {
    Write("Fancy.yaml", R"(
use: Pencils/Parts/Line
DrawnLine:
  startDecalPrefab: {name: Tail, LineEffect: {}}
  endDecalPrefab: {name: Head, LineEffect: {}}
  decalPrefab: {name: Dot, LineDecal: {}, SpriteRenderer: {}}
  decalInterval: 8
  pingPongDecalPrefab: {name: Runner, LineEffect: {}}
  pingPongDecalSpeed: 3
ParticleEmitter: {rate: 10, looping: true})");
    // Changes the pencil prefab itself, so it has to be done before the stroke that makes a line
    // from it.
    Game::CurrentPencilPrefab()->linePrefab = Template<DrawnLine>::Load("Fancy");
    Open();
    Flick({{0, 0}, {0.97f, 0}});
    const auto dots = Level().Owner().GetAllBelow<LineDecal>();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[1]->Owner().Position().x, 0.4f, 0.01f);
    EXPECT_NEAR(Named("Head").Position().x, 0.95f, 0.01f);
    // The head points along the stroke and the tail the opposite way, so their angles differ by
    // 180 degrees.
    EXPECT_NEAR(Named("Head").Angle(), -90, 1);
    EXPECT_NEAR(Named("Tail").Angle(), 90, 1);
    // The emitter's rate grows with the line: 10 per unit of length times 0.95 is 9.5.
    EXPECT_NEAR(Named("Fancy_0").Get<ParticleEmitter>()->rate, 9.5f, 0.01f);
    float least = 1, most = 0;
    // Collects the extremes over 45 frames, time enough for the runner to visit both ends of the
    // line.
    for (int frame = 0; frame < 45; ++frame) {
        game.Wait();
        least = std::min(least, Named("Runner").Position().x);
        most = std::max(most, Named("Runner").Position().x);
    }
    EXPECT_NEAR(least, 0.02f, 0.035f);
    EXPECT_NEAR(most, 0.95f, 0.01f);

    // A cut takes away the decals of the points that it took, and leaves the others be.
    game.Release();
    game.Wait(5);
    Manager().SetErasing(true);
    // Rubs at point 17 of 20. What stays has 9 to 15 points, one whole interval of 8, so the first
    // dot remains and the second goes.
    game.Press(Pixel(WorldPoint(*Lines().at(0), 17)));
    game.Release();
    const size_t left = Lines().at(0)->Verts().size();
    ASSERT_TRUE(left > 8 && left < 16) << left;
    EXPECT_TRUE(dots[0]->InUse() && !dots[1]->InUse());
    const Object& cut = Lines()[0]->Owner();
    EXPECT_LT(glm::distance(Vec2(cut.ToLocal(dots[0]->Owner().Position())), Lines()[0]->Verts()[0]), 0.01f);
    // The head decal moves back to the new last point.
    EXPECT_LT(glm::distance(Vec2(Named("Head").Position()), WorldPoint(*Lines()[0], left - 1)), 0.01f);
    Manager().DestroyLines();
    EXPECT_FALSE(dots[0]->InUse());
}

// No level is opened here, so the manager is enabled by hand. The stroke follows the spawned
// pencil instead of the pointer and is controlled by the phases Start and End.
TEST_F(DrawingTest, APreviewFollowsItsPencilWithoutLeadOrPhysics) {
    using Phase = DrawingManager::PreviewLinePhases;
    const Handle<Pencil> pen = Pooling::Spawn(Game::CurrentPencilPrefab());
    Manager().SetEnabled(true);
    Manager().SetPreviewPencil(pen);
    DrawingManager::SetPreviewLinePhase(Phase::Start);
    game.Wait(2);
    pen->Owner().SetPosition(Vec2(1.02f, 0));
    game.Wait();
    DrawingManager::SetPreviewLinePhase(Phase::End);
    game.Wait(30);

    EXPECT_EQ(DrawingManager::PreviewLinePhase(), Phase::Inactive);
    const Handle<DrawnLine> line = Lines().at(0);
    EXPECT_EQ(line->Verts().size(), 21u);
    EXPECT_EQ(line->Owner().Layer(), Layer("UI"));
    // After 30 frames the line has not dropped at all, so it was never handed to gravity.
    EXPECT_EQ(line->Owner().Position().y, 0);
    EXPECT_FALSE(line->Get<Collider>()->Enabled());
    EXPECT_EQ(Game::LeadUsed(), 0);
    Manager().FinishDrawing(false, true, false);
    Manager().DestroyLines();
    EXPECT_FALSE(line->InUse() || DrawingManager::Drawing());
}

// Three units make about 61 points. Rubbing in the middle removes some ten of them and leaves the
// original line with one part and a new line with the other.
TEST_F(DrawingTest, RubbingThroughAFallingTurningLineLeavesTwoBodiesInItsPlace) {
    Open();
    const auto line = Draw({{-1, 1.5f}, {2, 1.5f}});
    const float lead = Game::LeadLeft();
    line->Get<Body>()->SetAngularVelocity(90);
    game.Wait(15);
    Manager().SetErasing(true);
    // Kept in the line's own space and before the cut, because the cut shortens Verts(). Turned to
    // world space afterwards, it shows that the new piece lies where that end was, at the same
    // angle.
    const Vec2 farEnd = line->Verts().back();
    game.Press(Pixel(WorldPoint(*line, 30)));

    ASSERT_EQ(Lines().size(), 2u);
    const auto piece = Lines()[1];
    EXPECT_NEAR(float(line->Verts().size() + piece->Verts().size()), 51, 1);
    EXPECT_LT(glm::distance(WorldPoint(*piece, piece->Verts().size() - 1),
                            Vec2(line->Owner().ToWorld(Vec3(farEnd, 0)))),
              1e-4f);
    EXPECT_TRUE(Manager().ErasingFromHint() && Audio::IsPlaying("Line_Erase_Lp"));
    game.Release();
    game.Wait(90);
    for (const auto& part : Lines()) EXPECT_NEAR(WorldPoint(*part, 5).y, -1.92f, 0.05f);
    // Rubbing out gives no lead back.
    EXPECT_EQ(Game::LeadLeft(), lead);
    EXPECT_FALSE(Manager().ErasingFromHint() || Audio::IsPlaying("Line_Erase_Lp"));
}

// The upper line covers x from -3 to 0.5 and the lower one from -0.5 to 3, so they overlap in the
// middle. Cuts at 25 and 60 percent fall near x = -2.1 and -0.9. The first leaves the shorter part
// at the head, the second at the tail.
TEST_F(DrawingTest, RubbingOneLineOfAPileKeepsItsHeadInItAndMakesOnlyTheShorterPartsShapesAnew) {
    const auto wave = [](float from, float to, float y) {
        std::vector<Vec2> points;
        for (float x = from; x < to; x += 0.1f) points.emplace_back(x, y + 0.1f * std::sin(8 * x));
        return points;
    };
    // Either way clear of the lower line.
    for (const size_t percent : {25u, 60u}) {
        SCOPED_TRACE(percent);
        Open("", "staticLevel: true, noDeathCountdown: true");
        const auto lower = Draw(wave(-0.5f, 3, -1.8f));
        const auto upper = Draw(wave(-3, 0.5f, -1.5f));
        // Lets the pile settle, so that later movement of the ends can be put down to the cut.
        game.Wait(60);
        ASSERT_EQ(Lines().size(), 2u);
        const std::vector<Vec2> lowerShape = lower->Get<PolygonCollider>()->Points();
        // Counts and end points are read before the cut, as the same handle holds just the head
        // afterwards.
        const size_t upperPoints = upper->Verts().size();
        const Vec2 start = WorldPoint(*upper, 0), end = WorldPoint(*upper, upperPoints - 1);
        const uint64_t shapesBefore = Physics::ShapesMade();

        Manager().SetErasing(true);
        game.Press(Pixel(WorldPoint(*upper, upperPoints * percent / 100)));
        game.Release();
        game.Wait();

        ASSERT_EQ(Lines().size(), 3u);
        EXPECT_TRUE(Lines()[0] == lower && Lines()[1] == upper);
        EXPECT_EQ(lower->Get<PolygonCollider>()->Points(), lowerShape);
        const auto piece = Lines()[2];
        EXPECT_NEAR(float(upper->Verts().size()), float(upperPoints * percent / 100), 5) << "the head stays";
        EXPECT_LT(glm::distance(WorldPoint(*upper, 0), start), 0.01f);
        EXPECT_LT(glm::distance(WorldPoint(*piece, piece->Verts().size() - 1), end), 0.02f);
        // Whichever part is shorter has its shapes made anew, and the other line none of its own.
        const auto shorter = percent < 50 ? upper : piece;
        // The counter keeps running, so the difference is what this cut made. The limit is the
        // number of pieces that the shorter outline splits into, plus two.
        const size_t made = Physics::ShapesMade() - shapesBefore;
        EXPECT_GT(made, 0u);
        EXPECT_LE(made, SplitBand(shorter->Get<PolygonCollider>()->Points()).size() + 2);
        Manager().SetErasing(false);
    }
}

// The line passes through a pin 0.1 from its start. The eraser first trims the free end, which
// leaves it anchored, then rubs out the part at the pin, so the rest falls, and at last sweeps the
// floor.
TEST_F(DrawingTest, TheEraserShortensFreesAndRemovesLines) {
    Open("{use: Props/Pin, at: [0, 0]}");
    Manager().SetErasing(true);
    game.Press(Pixel({0, 0}));
    EXPECT_FALSE(Audio::IsPlaying("Line_Erase_Lp")) << "not before play begins";
    game.Release();
    // Erasing has to be off for the next stroke to draw.
    Manager().SetErasing(false);
    const auto line = Draw({{-0.1f, 0}, {2, 0}});
    Manager().SetErasing(true);

    game.Click(Pixel({2, 0}));
    game.Wait(20);
    // One click at the end takes about 0.22 off the line.
    EXPECT_NEAR(WorldPoint(*line, line->Verts().size() - 1).x, 1.78f, 0.03f);
    EXPECT_TRUE(line->Anchored()) << "the pin takes hold again";
    Flick({{-0.1f, 0}, {0.3f, 0}});
    game.Release();
    game.Wait(60);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_LT(WorldPoint(*line, 0).y, -1.9f);
    Flick({{-1, -1.9f}, {3, -1.9f}});
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
