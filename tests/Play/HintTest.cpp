#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "Support/LevelFixture.h"

namespace {

class HintTest : public LevelFixture {
protected:
    static std::string Hints(std::initializer_list<const char*> lines) {
        std::string children;
        for (const char* points : lines)
            children += fmt::format("{{use: Props/HintLine, points: {}}},", points);
        return fmt::format("{{name: --Hints--, children: [{}]}}", children);
    }
    static Handle<Pencil> TracingPen() {
        for (const auto& pen : Scene::Root().GetAllBelow<Pencil>())
            if (!pen->Owner().Parent()) return pen;
        return {};
    }
    void OpenWithHint() { Open(Hints({"[[0, 0], [1, 0], [1, 1]]"}), "showTutorialHint: true"); }
};

TEST(StrokeGeometry, AStrokeFollowsAHintWhenItIsNearOnAverageAndPassesEveryCorner) {
    using Points = std::vector<Vec2>;
    const Points hint{{0, 0}, {2, 0}, {2, 2}};
    const std::pair<Points, bool> cases[] = {{{{0, 0.25f}, {2.25f, 0}, {2, 2}}, true},
                                             {{{2, 2}, {2, 0}, {0, 0}, {-1.5f, 0}}, true},
                                             {{{0, 0}, {2, 0}, {2, 2}, {-2, 0}}, false},
                                             {{{0, 0}, {1, 0}, {2, 1}, {2, 2}}, false}};
    Points closest;
    for (const auto& [stroke, follows] : cases)
        EXPECT_EQ(StrokeGeometry::Follows(stroke, hint, 0.5f, closest), follows);
    StrokeGeometry::Follows(cases[0].first, hint, 0.5f, closest);
    EXPECT_EQ(closest, hint);
    EXPECT_FALSE(StrokeGeometry::Follows(Points{{0, 0}}, Points{{0, 0}}, 0.5f, closest));
}

TEST_F(HintTest, APencilTracesTheHintOverAndOverAndMakesWayForThePlayersOwn) {
    OpenWithHint();
    ASSERT_TRUE(Level().HintEnabled());
    game.Wait(29);
    EXPECT_LT(glm::distance(Vec2(TracingPen()->Owner().Position()), Vec2(1, 0)), 0.1f);
    EXPECT_TRUE(game.WaitFor([] { return !TracingPen(); }, 1));
    ASSERT_TRUE(game.WaitFor([] { return bool(TracingPen()); }, 1.1f));
    const Handle<Pencil> pen = TracingPen();
    game.Press(Pixel({-2, 1}));
    game.Wait();
    EXPECT_FALSE(pen->spriteRenderer->Enabled());
    game.Release();
    EXPECT_TRUE(game.WaitFor([&] { return pen->spriteRenderer->Enabled(); }, 0.5f));

    ASSERT_TRUE(game.WaitFor([] { return Audio::IsPlaying("Line_Draw_Lp"); }, 3));
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(TracingPen() || Audio::IsPlaying("Line_Draw_Lp"));
}

TEST_F(HintTest, AStrokeNearTheHintBecomesItAndCostsExactlyItsLength) {
    const std::vector<Vec2> shorter{{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.85f}},
        longer{{-0.6f, -0.1f}, {1.2f, -0.1f}, {1.1f, 1.4f}};
    for (const auto& stroke : {shorter, longer}) {
        OpenWithHint();
        const auto line = Draw(stroke);
        ASSERT_EQ(line->Verts().size(), 41u);
        EXPECT_EQ(line->Verts()[20], Vec2(1, 0));
        EXPECT_NEAR(Game::LeadUsed(), 2, 1e-4f);
        EXPECT_TRUE(Game::LevelStarted());
        EXPECT_FALSE(Level().HintEnabled() || TracingPen());
    }
    OpenWithHint();
    EXPECT_NEAR(Draw({{0, 0}, {1, 1}})->Length(), 1.3f, 0.06f)
        << "a stroke that cuts the corner stays as drawn";
}

TEST_F(HintTest, LeavingOrDyingDuringASnapDropsItAndDrawingLivesOn) {
    const Action interruptions[] = {[&] { game.Back(); },
                                    [] { Game::Inst->SegmentTransition(false, false, false); },
                                    [] { Game::PlayerInstance->Kill(nullptr); }};
    for (const Action& interrupt : interruptions) {
        OpenWithHint();
        Start();
        Level().SetHintsEnabled(true);
        Playtest::Stroke(game, Playtest::HintPoints());
        ASSERT_TRUE(DrawingManager::Inst->Lerping());
        const auto snapping = Level().Owner().GetAllBelow<DrawnLine>().back();
        interrupt();
        EXPECT_FALSE(DrawingManager::Inst->Lerping() || (snapping && snapping->InUse()));
    }
    AwaitRestart();
    Start();
}

TEST_F(HintTest, ATriggerPausesForTheNextHintOnlyWhileHintsAreOn) {
    const std::string props = Hints({"[[-5.2, -1.6], [-4.7, -1.6]]", "[[0, -1], [1, -1]]"}) +
                              ", {use: Props/HintTrigger, at: [-2.5, 0], delay: 0.2, HintTrigger: "
                              "{hintPrompt: Prompt}}, {name: Prompt}";
    Open(props);
    Start();
    EXPECT_TRUE(Wins());

    Open(props);
    game.Tap("BtnHint");
    Draw(Playtest::HintPoints());
    ASSERT_TRUE(game.WaitFor(Game::Paused, 3));
    const Vec2 waitingAt = Hero();
    game.Wait(300);
    EXPECT_EQ(Hero(), waitingAt);
    EXPECT_TRUE(Named("Prompt").ActiveSelf() && Level().hintLineRenderers[1]->IsActiveAndEnabled());
    EXPECT_FALSE(Level().hintLineRenderers[0]->Enabled());
    Draw({{2, 0}, {2.5f, 0}});
    EXPECT_FALSE(Game::Paused()) << "any line resumes play";

    game.Tap("ResetLevel");
    AwaitRestart();
    EXPECT_FALSE(Named("Prompt").ActiveSelf());
    Draw(Playtest::HintPoints());
    game.WaitFor([] { return Hero().x > -2.75f; }, 3);
    Game::PlayerInstance->Kill(nullptr);
    EXPECT_FALSE(game.WaitFor(Game::Paused, 1)) << "a death cancels the pending pop-up";
}

TEST_F(HintTest, TheEraserLessonComesOnceAndEndsFurtherOnIfThePlayerDrawsInstead) {
    Open(Hints({"[[-5.2, -1.6], [-4.7, -1.6]]"}) + ", {use: Props/EraserHint, at: [-2.5, 0], delay: 0.3}",
         "showTutorialHint: true");
    Draw(Playtest::HintPoints());
    ASSERT_TRUE(game.WaitFor(Game::Paused, 3));
    game.Tap("BtnSetErasing");
    PNL_HUD::Inst->BtnSetLocked(false);
    game.Wait(30);
    EXPECT_EQ(Time::Scale(), 1) << "the hero's head must not bring the prompt up a second time";

    const Handle<Body> falling = Draw({{2, 2}, {2.5f, 2}})->Get<Body>();
    falling->gravityScale = 0;
    falling->SetVelocity({0, -0.1f});
    EXPECT_TRUE(PNL_HUD::EraserFtueActive() && !Game::Paused());
    ASSERT_TRUE(game.WaitFor([] { return !PNL_HUD::EraserFtueActive(); }, 2));
    EXPECT_NEAR(Hero().x, -1.35f, 0.1f);
    game.Wait(2);
    EXPECT_FALSE(DrawingManager::Inst->ftueEraserInstance->Owner().IsActive());
    EXPECT_FLOAT_EQ(falling->Velocity().y, -0.1f) << "ending a pause that is over leaves the lines alone";
}

TEST_F(HintTest, TheSolverFollowsSeveralHintsAndTheEraserTutorial) {
    // A pinned bar blocks the way until it is rubbed out, and a second line then covers the spikes.
    const std::string props =
        Hints({"[[-1, -0.5], [-1, -1.8]]", "[[1.2, -1.8], [1.9, -1.45], [2.5, -1.45], [3.1, -1.8]]"}) + R"(,
        {use: Props/Pin, at: [-1, -0.6]}, {use: Props/Spikes, at: [2.2, -1.9], width: 0.5},
        {use: Props/EraserHint, at: [-3, 0], points: [[-1, -1.9], [-1, -0.9]]},
        {use: Props/HintTrigger, at: [-1, 0]})";
    for (bool withHint : {false, true}) {
        Open(props);
        const Playtest::Outcome outcome = Playtest::Solve(game, {.withHint = withHint});
        EXPECT_TRUE(outcome.Won()) << outcome.Describe();
        EXPECT_EQ(Time::Scale(), 1);
    }
    Open(props);
    Draw(Playtest::HintPoints());
    EXPECT_FALSE(Wins());
}

}  // namespace
