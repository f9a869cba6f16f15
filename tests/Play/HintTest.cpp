/*
 * Plays levels with hint lines and checks what hints do for the player: the pencil that traces
 * them, strokes that snap to them, triggers that pause play with a prompt, and the eraser lesson.
 * The levels are mostly built from short YAML snippets, while two tests open the game's own
 * levels. Hints, pausing and drawing are tied together: reaching a trigger pauses play, and
 * drawing a line resumes it. For the shipped levels a component placed in the scene measures each
 * prompt on the screen while a solver plays.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/UILocLabelBase.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Hints/HintTrigger.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "Support/LevelFixture.h"

namespace {

class HintTest : public LevelFixture {
protected:
    // Builds the YAML for a group of hint lines. Doubled braces are fmt's way to write one brace,
    // so a line becomes {use: Props/HintLine, points: [[0, 0], [1, 0]]}. The comma after the last
    // child is allowed in a YAML list.
    static std::string Hints(std::initializer_list<const char*> lines) {
        std::string children;
        for (const char* points : lines)
            children += fmt::format("{{use: Props/HintLine, points: {}}},", points);
        return fmt::format("{{name: --Hints--, children: [{}]}}", children);
    }
    // The tracing pencil stands at the top of the scene without a parent, which tells it apart
    // from pencils held by other objects. The handle is empty when there is none, and tests use
    // that to see that tracing has stopped.
    static Handle<Pencil> TracingPen() {
        for (const auto& pen : Scene::Root().GetAllBelow<Pencil>())
            if (!pen->Owner().Parent()) return pen;
        return {};
    }
    // The hint is a right angle with two sides of one unit, so it is 2 long and has its corner at
    // (1, 0).
    void OpenWithHint() { Open(Hints({"[[0, 0], [1, 0], [1, 1]]"}), "showTutorialHint: true"); }
};

using Tandrel::Game;

/// Watches a level played with its hints, and measures each trigger's prompt on the page once it has come up.
class PromptWatch : public Component {
public:
    // A set, because a fault may be found again frame after frame and should be reported once.
    std::set<std::string> faults;
    // Lets the test tell a trigger without faults from one whose prompt never came up.
    int measured = 0;

private:
    static constexpr int framesToSettle = 30;  // its pop has ended
    static constexpr float reach = 0.35f;      // from the hero's outline, in world units
    // World height that a bubble's top must not pass, so that it stays clear of the buttons above.
    static constexpr float hudFoot = 2.3f;

    // Looks at each active prompt once a frame and keeps two counts per trigger: frames shown in
    // total, and frames shown in a row without a pause. The counts go by object name, so triggers
    // in a level need different names.
    void OnLateFrame() override {
        const Handle<LevelSegment> level = Game::CurrentLevelSegment;
        // Level or hero can be absent for a while, and then there is nothing to measure.
        if (!level || !Game::PlayerInstance) return;
        for (const auto& object : level->resettableObjects) {
            const auto trigger = object.As<TutorialTrigger>();
            if (!trigger || !trigger->Prompt() || !trigger->Prompt()->IsActive()) continue;
            const std::string name = trigger->Owner().Name();
            if (Game::Paused())
                unpausedFor[name] = 0;
            else if (++unpausedFor[name] > 2)
                faults.insert(name + " still speaks once play has gone on");
            // The count is never reset and is compared for equality, so each trigger is measured
            // exactly once, in its 30th visible frame.
            if (++shownFor[name] == framesToSettle) Measure(*level, name, *trigger->Prompt());
        }
    }

    // Turns everything into screen rectangles and compares the bubble with the page, the buttons,
    // the hero, the hint line and other labels.
    void Measure(const LevelSegment& level, const std::string& name, const Object& prompt) {
        ++measured;
        const Camera& camera = *Camera::Main();
        const auto screen = [&](Vec2 point) { return Vec2(camera.WorldToScreen(Vec3(point, 0))); };
        // The comparisons are strict, so rectangles that merely touch do not overlap.
        const auto overlap = [](const Rect& a, const Rect& b) {
            return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        };
        const auto fault = [&](const std::string& what) { faults.insert(name + " " + what); };

        const Rect bubble = Ui::ScreenRectOf(*prompt.Find("Bubble"));
        const Rect page = camera.PixelRect();
        if (!page.Contains(bubble.min) || !page.Contains(bubble.max)) fault("leaves the page");
        if (bubble.max.y > screen({0, hudFoot}).y) fault("reaches under the buttons");

        const Vec2 hero = Game::PlayerInstance->Owner().Position();
        // Widens the hero's outline by reach on each side, to 0.67 left and right, 0.65 below and
        // 0.9 above. The bubble must touch this area without covering the hero's own position.
        const Rect nearHero{screen(hero - Vec2(0.32f + reach, 0.3f + reach)),
                            screen(hero + Vec2(0.32f + reach, 0.55f + reach))};
        if (!overlap(bubble, nearHero) || bubble.Contains(screen(hero))) fault("is not beside the hero");

        if (level.HintEnabled()) {
            // Starts inside out, so the first point sets both corners. With no points it stays
            // that way and overlaps nothing.
            Rect line{Vec2(Infinity), Vec2(-Infinity)};
            for (const Vec3& point : level.CurrentHintLineRenderer()->Positions()) {
                line.min = glm::min(line.min, screen(Vec2(point) - Vec2(0.1f)));
                line.max = glm::max(line.max, screen(Vec2(point) + Vec2(0.1f)));
            }
            // Tests the box around the whole hint line, which is stricter than the line itself: a
            // bubble in the inner corner of an angled hint counts as covering it.
            if (overlap(bubble, line)) fault("covers the hint line");
        }
        for (const Handle<Label>& label : level.Owner().GetAllBelow<Label>())
            if (label->Owner().Parent().Get() != &prompt && overlap(bubble, Ui::ScreenRectOf(label->Owner())))
                fault("covers the words " + label->Text());

        const Handle<Label> words = prompt.GetBelow<Label>();
        if (!words || words->Text().empty() || words->Text() == "MISSING!") fault("says nothing");
    }

    std::map<std::string, int> shownFor, unpausedFor;
};

// The second stroke runs backwards and goes 1.5 past the end, but averaged over its four points
// that is 0.375, under the limit of 0.5. The third ends 2 away, which makes 0.5. The fourth cuts
// the corner and passes it at about 0.71, so it fails although it stays near otherwise.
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
    // The last argument receives the nearest hint point for each stroke point: (0, 0.25) gives (0,
    // 0) and (2.25, 0) gives (2, 0), so here it equals the hint.
    StrokeGeometry::Follows(cases[0].first, hint, 0.5f, closest);
    EXPECT_EQ(closest, hint);
    // A single point has no length to follow and is refused even when it matches exactly.
    EXPECT_FALSE(StrokeGeometry::Follows(Points{{0, 0}}, Points{{0, 0}}, 0.5f, closest));
}

// The pencil is halfway, at the corner, after 29 frames. It goes away at the end, comes back for
// another round, and hides while the player's pointer is down.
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

    // Waits until a trace is under way, so that leaving has both a pencil and a sound to stop.
    ASSERT_TRUE(game.WaitFor([] { return Audio::IsPlaying("Line_Draw_Lp"); }, 3));
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(TracingPen() || Audio::IsPlaying("Line_Draw_Lp"));
}

// One stroke is about 1.55 long and the other about 3.3, yet both become the hint: 2 / 0.05 + 1 =
// 41 points, with the corner at index 20, for 2 units of lead.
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

// After a stroke near the hint the line moves into place over several frames. Each interruption
// comes during that movement, which must end and release the line.
TEST_F(HintTest, LeavingOrDyingDuringASnapDropsItAndDrawingLivesOn) {
    const Action interruptions[] = {[&] { game.Back(); },
                                    [] { Game::Inst->SegmentTransition(false, false, false); },
                                    [] { Game::PlayerInstance->Kill(nullptr); }};
    for (const Action& interrupt : interruptions) {
        OpenWithHint();
        Start();
        // Hints are switched on after Start, because a finished line may have turned them off.
        Level().SetHintsEnabled(true);
        Playtest::Stroke(game, Playtest::HintPoints());
        ASSERT_TRUE(DrawingManager::Inst->Lerping());
        const auto snapping = Level().Owner().GetAllBelow<DrawnLine>().back();
        interrupt();
        // The line may be gone altogether or merely out of use, so the handle is tested before it
        // is read.
        EXPECT_FALSE(DrawingManager::Inst->Lerping() || (snapping && snapping->InUse()));
    }
    // The last interruption was the hero's death. That a new round can be started shows that
    // drawing was not left blocked.
    AwaitRestart();
    Start();
}

// The same level is played without hints, where the trigger does nothing, and with them, where
// play pauses, the second hint line replaces the first, and the prompt appears.
TEST_F(HintTest, ATriggerPausesForTheNextHintOnlyWhileHintsAreOnAndSaysWhyMeanwhile) {
    const std::string props = Hints({"[[-5.2, -1.6], [-4.7, -1.6]]", "[[0, -1], [1, -1]]"}) +
                              ", {use: Props/HintTrigger, at: [-2.5, 0], delay: 0.2, prompt: DrawARamp, "
                              "promptAt: [0.1, -1.1]}";
    Open(props);
    Start();
    EXPECT_TRUE(Wins());
    EXPECT_FALSE(Named("Prompt").ActiveSelf());

    Open(props);
    game.Tap("BtnHint");
    Draw(Playtest::HintPoints());
    ASSERT_TRUE(game.WaitFor(Game::Paused, 3));
    const Vec2 waitingAt = Hero();
    game.Wait(300);
    EXPECT_EQ(Hero(), waitingAt);
    EXPECT_TRUE(Named("Prompt").ActiveSelf() && Level().hintLineRenderers[1]->IsActiveAndEnabled());
    EXPECT_THAT(game.Labels(), testing::Contains("Draw a ramp!"));
    EXPECT_FALSE(Level().hintLineRenderers[0]->Enabled());
    // This line is nowhere near the hint, which shows that the pause does not wait for the right
    // one.
    Draw({{2, 0}, {2.5f, 0}});
    EXPECT_FALSE(Game::Paused()) << "any line resumes play";
    EXPECT_TRUE(game.WaitFor([] { return !Named("Prompt").ActiveSelf(); }, 0.1f)) << "and he says no more";

    game.Tap("ResetLevel");
    AwaitRestart();
    Draw(Playtest::HintPoints());
    // Stops the hero just short of the trigger's centre at -2.5, so that he dies within its 0.2
    // delay.
    game.WaitFor([] { return Hero().x > -2.75f; }, 3);
    Game::PlayerInstance->Kill(nullptr);
    EXPECT_FALSE(game.WaitFor(Game::Paused, 1)) << "a death cancels the pending pop-up";
    EXPECT_FALSE(Named("Prompt").ActiveSelf());
}

// Indices start at 0, so level 5 is the sixth. The prompt is held by reference across the reset,
// since a restart hides the same object instead of making a new one.
TEST_F(HintTest, OnTheSixthLevelTheWaitingHeroAsksForTheRampUntilItIsDrawn) {
    Playtest::OpenLevel(game, {.season = 0, .book = 0, .level = 5});
    Object& prompt = Named("Prompt");
    game.Tap("BtnHint");
    Draw(Playtest::HintPoints());
    ASSERT_TRUE(game.WaitFor(Game::Paused, 5));
    EXPECT_TRUE(prompt.IsActive());
    EXPECT_THAT(game.Labels(), testing::Contains("Draw a ramp!"));

    game.Tap("ResetLevel");
    AwaitRestart();
    EXPECT_FALSE(prompt.IsActive()) << "a restart takes it away";
    Draw(Playtest::HintPoints());
    ASSERT_TRUE(game.WaitFor(Game::Paused, 5));
    EXPECT_TRUE(prompt.IsActive());
    Draw(Playtest::HintPoints());
    EXPECT_FALSE(Game::Paused());
    EXPECT_TRUE(game.WaitFor([&] { return !prompt.IsActive(); }, 0.1f));
    EXPECT_TRUE(Wins());
}

// Once the eraser has been chosen and play goes on, the lesson stays active until the hero has run
// about 1.15 past the trigger, from -2.5 to -1.35, if the player draws instead of rubbing.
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
    // Without gravity and with a small speed set by hand, the line shows at once if something
    // stops or restarts it: its speed would no longer be -0.1.
    falling->gravityScale = 0;
    falling->SetVelocity({0, -0.1f});
    EXPECT_TRUE(PNL_HUD::EraserFtueActive() && !Game::Paused());
    ASSERT_TRUE(game.WaitFor([] { return !PNL_HUD::EraserFtueActive(); }, 2));
    EXPECT_NEAR(Hero().x, -1.35f, 0.1f);
    game.Wait(2);
    EXPECT_FALSE(DrawingManager::Inst->ftueEraserInstance->Owner().IsActive());
    EXPECT_FLOAT_EQ(falling->Velocity().y, -0.1f) << "ending a pause that is over leaves the lines alone";
}

// The pin holds the bar upright in the hero's way. Solving has to work with the hint button and
// without it, and must leave the time scale at 1.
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
    // With the first hint alone the level is lost, so the solver's wins above really depend on the
    // steps that follow.
    Draw(Playtest::HintPoints());
    EXPECT_FALSE(Wins());
}

// Goes through the shipped levels that have triggers in two passes: first the prompts are shown by
// hand to check their words in each language, then the level is solved with the watch in place.
TEST_F(HintTest, EveryShippedTriggerSaysWhyTheHeroWaitsBesideHimAndClearOfTheHintAndTheButtons) {
    int levelsWithTriggers = 0;
    for (const Playtest::LevelAddress& address : Playtest::AllLevels()) {
        SCOPED_TRACE(address.path);
        Playtest::OpenLevel(game, address);
        std::vector<Handle<Object>> prompts;
        for (const auto& object : Level().resettableObjects)
            if (const auto trigger = object.As<TutorialTrigger>()) prompts.push_back(trigger->Prompt());
        if (prompts.empty()) continue;
        ++levelsWithTriggers;
        // Hidden objects are included in the search, as the prompts are not yet shown. ASSERT
        // stops here if a prompt is missing, because the code below dereferences each one.
        ASSERT_THAT(prompts, testing::Each(testing::Truly([](const Handle<Object>& prompt) {
                        return prompt && prompt->GetBelow<Quorvant::UILocLabelBase>(Include::All);
                    })));

        for (const Handle<Object>& prompt : prompts) prompt->SetActive(true);
        for (LocLanguages language : ValuesOf<LocLanguages>()) {
            Quorvant::LocManager::Instance()->SetLanguage(language);
            // A frame has to pass for the labels to take on the new language before clipping is
            // checked.
            game.Wait();
            EXPECT_THAT(game.ClippedLabels(), testing::IsEmpty()) << NameOf(language);
        }
        Quorvant::LocManager::Instance()->SetLanguage(LocLanguages::English);
        // Hidden again before the watch is added, or frames shown by hand would be counted as the
        // trigger's own.
        for (const Handle<Object>& prompt : prompts) prompt->SetActive(false);

        const Handle<PromptWatch> watch = Object::Create("PromptWatch")->Add<PromptWatch>();
        // The hesitation of 60 is longer than the 30 frames a prompt needs to settle, so each is
        // still up when it is measured.
        const Playtest::Outcome outcome = Playtest::Solve(game, {.withHint = true, .hesitation = 60});
        EXPECT_TRUE(outcome.Won()) << outcome.Describe();
        EXPECT_EQ(watch->measured, std::ssize(prompts)) << "each trigger's prompt came up";
        EXPECT_THAT(watch->faults, testing::IsEmpty());
        // Removed with each level, so that an old watch does not go on measuring the next one.
        watch->Owner().Destroy();
    }
    // Levels without triggers are skipped, so this keeps the test from passing without having
    // checked anything.
    EXPECT_GE(levelsWithTriggers, 6);
}

}  // namespace
