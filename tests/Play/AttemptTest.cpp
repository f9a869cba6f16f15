/*
 * Plays short attempts at levels built from inline props and settings, and checks how the hero
 * walks, dies, wins and starts again. A test opens a level, begins the attempt with Start or by
 * drawing a line, lets game steps pass and then reads the live objects. The player, the lead and
 * the HUD are reached through globals, so what a test reads depends on the last Open and on how
 * far the attempt has run. After a death, AwaitRestart must pass before the next attempt is begun.
 */
#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Player/BloodSplat.h"
#include "LevelPlay/Player/DeathCutscene.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "Support/LevelFixture.h"

namespace {

// Adds to the level fixture what these tests share: whether the hero still exists, and a plank
// tilted by a given angle.
class AttemptTest : public LevelFixture {
protected:
    // A dead hero is recognised by the handle to him turning empty, so the handle must not be
    // dereferenced once this is false.
    static bool Alive() { return bool(Game::PlayerInstance); }
    /// A slope that rises to the right from (-2, -2).
    static std::string Slope(float degrees) {
        // Keeps the plank's upper left corner at (-2, -2) for every angle: (1, -0.25) leads from
        // that corner to the centre of a 2 by 0.5 plank, and is turned along with it. At 90
        // degrees it becomes (0.25, 1), which puts the centre at (-1.75, -1) and the face towards
        // the hero at x = -2.
        const Vec2 middle = Vec2(-2, -2) + Rotated({1, -0.25f}, degrees);
        // The doubled braces come out of fmt as single ones, which enclose the prop's description.
        return fmt::format("{{use: Props/Wall, size: [2, 0.5], at: [{}, {}], angle: {}}}", middle.x, middle.y,
                           degrees);
    }
};

TEST_F(AttemptTest, StarsFollowTheLeadUsed) {
    Open();
    EXPECT_EQ(Game::MaxLead(), 12);
    // One point is 0.05 of lead. 80 points use 4 of the 12 and still earn three stars, 81 use 4.05
    // and earn two; the next limit lies in the same way at 160 points, or 8. 245 points stand for
    // 12.25, more than there is, and one star remains.
    for (auto [points, stars] : {std::pair(80, 3), {81, 2}, {160, 2}, {161, 1}, {245, 1}}) {
        Game::ResetLead(0, true);
        // Subtracting step by step lets rounding errors add up, and the counts exactly on a limit
        // must withstand them.
        for (int i = 0; i < points; ++i) Game::SetLeadLeft(Game::LeadLeft() - 0.05f);
        EXPECT_EQ(Level().CurrentStarsAwarded(), stars) << points;
    }
}

TEST_F(AttemptTest, TheHeroClimbsALinesEndFromEitherSideAndAWobblyRamp) {
    Open("{use: Props/Wall, at: [2.7, -1.55], size: [1.4, 0.9]}");
    // The ramp's steepness swings between about -0.02 and 0.78, so it is level in places and close
    // to 38 degrees in others. It ends near y = -0.9, just above the wall's top at -1.1.
    std::vector<Vec2> ramp;
    for (float x = -0.3f; x < 2.3f; x += 0.1f)
        ramp.emplace_back(x, -1.7f + 0.38f * x + 0.05f * std::sin(8 * x));
    Draw(ramp);
    // The two short lines are drawn in opposite directions. Walking right, the hero meets the
    // first point of this one and the last point of the next.
    Draw({{-2.5f, -1.8f}, {-1.8f, -1.8f}});
    Draw({{-0.7f, -1.8f}, {-1.4f, -1.8f}});
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(Wins(8));
    EXPECT_TRUE(Audio::IsPlaying("Player_Goal_Get"));
    // Passing the first vertex through the body's present transform and comparing it with the
    // stored value tells how far the line has been pushed sideways. The hero has to climb the
    // lines, not shove them along.
    for (const auto& line : Lines())
        EXPECT_LT(
            std::abs(line->Get<Body>()->Owner().ToWorld(Vec3(line->Verts()[0], 0)).x - line->Verts()[0].x),
            0.25f);
}

TEST_F(AttemptTest, TheHeroDoesNotClingToAWallThatHeFallsAgainst) {
    // The wall's near face is at x = -3.65, only 0.35 from where the hero spawns, and reaches from
    // y = -2 to 3. He therefore presses against it during the whole fall, and must still arrive at
    // his standing height of -1.7.
    Open("{use: Props/Wall, at: [-3.4, 0.5], size: [0.5, 5]}", "playerSpawnPos: [-4, 2]");
    Start();
    game.Wait(90);
    EXPECT_NEAR(Hero().y, -1.7f, 0.05f);
}

TEST_F(AttemptTest, AGentleSlopeIsWalkedAndAtASteepOneTheHeroIsCountedOut) {
    Open(Slope(55));
    Start();
    EXPECT_TRUE(Wins());
    for (float degrees : {70.f, 78.f, 90.f}) {
        Open(Slope(degrees));
        Start();
        const Handle<Label> countdown = PNL_HUD::Inst->countdownText;
        std::string shown;
        game.WaitFor(
            [&] {
                // The label is polled many times while one digit stands, so a text is added only
                // if it differs from the end of what was gathered. Three digits shown for many
                // steps each thus give "321", and a repeated or wrong order would show up as well.
                if (countdown->Enabled() && !shown.ends_with(countdown->Text())) shown += countdown->Text();
                return !Alive();
            },
            9);
        EXPECT_EQ(shown, "321") << degrees;
        EXPECT_FALSE(Alive() || countdown->Enabled()) << degrees;
    }
}

TEST_F(AttemptTest, MovingAgainOrAMovingBodyHoldsOffTheCountdown) {
    Open("{use: Props/Wall, at: [-3, -1]}");
    Start();
    // The countdown has to be showing before the wall is removed, or its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(game.WaitFor([] { return PNL_HUD::Inst->countdownText->Enabled(); }, 3));
    Named("Wall").SetActive(false);
    game.Wait(5);
    EXPECT_FALSE(PNL_HUD::Inst->countdownText->Enabled());
    EXPECT_TRUE(Wins());

    // Without gravity the ball drifts on and does not settle. Since the settings name it as a body
    // to wait for, the hero stays alive behind the wall for all 400 steps.
    Open("{use: Props/Wall, at: [-3, -1]}, {use: Props/Ball, at: [0, 2], Body: {gravityScale: 0}}",
         "blockedCountdownOverrideRigidbodies: Ball");
    Start();
    Named("Ball").Get<Body>()->SetVelocity({0.3f, 0});
    game.Wait(400);
    EXPECT_TRUE(Alive());
}

TEST_F(AttemptTest, TheCountdownStandsBesideTheHeroClearOfTheLevelsWordsAndTheControls) {
    const std::string wall = "{use: Props/Wall, at: [0, -1]}";
    struct Case {
        std::string props, settings, where;
    };
    // Each case crowds a different part of the space around the blocked hero, so the digit cannot
    // pass by standing at one fixed offset.
    const std::vector<Case> cases{
        {wall, "", "on an open page"},
        {wall + ", {use: Props/Words, text: DrawALine, at: [-0.7, -0.2], size: [3, 0.6]}", "",
         "words overhead"},
        {wall + ", {use: Props/Words, text: DrawALine, at: [0.5, -0.5], size: [3, 2.2]}", "",
         "words overhead and ahead"},
        {"{use: Props/Ledge, at: [-1.5, 0.85], width: 3}, {use: Props/Wall, at: [0.3, 1.6]}",
         "playerSpawnPos: [-2.5, 1.7]", "under the lead gauge"},
    };
    for (const Case& test : cases) {
        Open(test.props, test.settings);
        Start();
        const Handle<Label> countdown = PNL_HUD::Inst->countdownText;
        ASSERT_TRUE(game.WaitFor([&] { return countdown->Enabled(); }, 8)) << test.where;
        game.Wait();
        const Camera& camera = *Camera::Main();
        const Vec2 hero = camera.WorldToScreen(Vec3(Hero(), 0));
        // Pixels per world unit, measured by projecting a point one unit to the right of the hero.
        // The distances below are thereby independent of the camera's zoom.
        const float unit = camera.WorldToScreen(Vec3(Hero() + Vec2(1, 0), 0)).x - hero.x;
        const Rect digit = Ui::ScreenRectOf(countdown->Owner());
        EXPECT_LT(glm::distance(digit.Center(), hero), 1.6f * unit) << test.where;
        // Two opposite corners are enough, as a rectangle with upright sides lies inside another
        // when both of them do.
        EXPECT_TRUE(camera.PixelRect().Contains(digit.min) && camera.PixelRect().Contains(digit.max))
            << test.where;
        // Only with nothing else in the way must the digit be centred over the hero; in the other
        // cases it may move aside.
        if (test.props == wall) {
            EXPECT_NEAR(digit.Center().x, hero.x, 0.05f * unit) << "above his head";
        }
        std::vector<Handle<Object>> others{PNL_HUD::Inst->Owner().Find("LeadGauge")};
        for (const Handle<Label>& label : Level().Owner().GetAllBelow<Label>())
            others.push_back(&label->Owner());
        for (const Handle<Button>& button : PNL_HUD::Inst->Owner().GetAllBelow<Button>())
            others.push_back(&button->Owner());
        for (const Handle<Object>& other : others) {
            const Rect box = Ui::ScreenRectOf(*other);
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // boxes that merely share an edge are accepted.
            EXPECT_FALSE(digit.min.x < box.max.x && box.min.x < digit.max.x && digit.min.y < box.max.y &&
                         box.min.y < digit.max.y)
                << test.where << ": " << other->Name();
        }
    }
}

TEST_F(AttemptTest, ADeathLeavesClippedSplatsAndRestartsTheLevelAsItWas) {
    Open(
        "{use: Props/Spikes, at: [-2, -1.8], width: 1}, {use: Props/Crate, at: [2, 1], angle: 20}, {name: "
        "Lamp}",
        "events: [{delay: 0.2, event: Lamp:SetActive(false)}], onReset: Lamp:SetActive(true)");
    // Nothing may fall before the attempt begins: the crate hangs in the air and has to keep its
    // height through these steps.
    game.Wait(30);
    EXPECT_EQ(Named("Crate").Position().y, 1);
    Start();
    EXPECT_FALSE(Wins());
    EXPECT_EQ(Game::LevelDeaths(), 1);
    EXPECT_FALSE(Named("Lamp").ActiveSelf());
    const auto splats = Level().Owner().GetAllBelow<BloodSplat>();
    EXPECT_GE(splats.size(), 2u);
    // A splat is clipped by carrying the same stencil value as the surface it is parented to.
    // Different values would let it show outside that surface or not at all.
    for (const auto& splat : splats) {
        const int surface = splat->Owner().Parent()->Get<SpriteRenderer>()->SharedMaterial().stencilValue;
        EXPECT_GE(surface, 2);
        EXPECT_EQ(splat->Get<SpriteRenderer>()->SharedMaterial().stencilValue, surface);
    }

    // This line is drawn between the death and the restart. The restart must remove it and give
    // back its lead, which the checks on Lines and LeadUsed below confirm.
    Draw({{0, 1}, {0.5f, 1}});
    EXPECT_FALSE(Game::LevelStarted()) << "a line after the death starts nothing";
    AwaitRestart();
    game.Wait(30);
    // The handles were taken before the restart, so this also shows that the splats outlive it
    // while the drawn lines do not.
    EXPECT_TRUE(Lines().empty() && Named("Lamp").ActiveSelf() && splats[0]->InUse());
    EXPECT_EQ(Game::LeadUsed(), 0);
    EXPECT_EQ(Hero(), Vec2(-4, -1.7f));
    EXPECT_EQ(Named("Crate").Position().y, 1);
    EXPECT_NEAR(Named("Crate").Angle(), 20, 0.001f);

    // The first death's splat must last until as many further deaths have followed as
    // numSplatCasts says. With 3, it is still in use after none, one and two of them, and released
    // after the third. The result of Wins is ignored, as it is called only to let the hero reach
    // the spikes.
    for (int death = 0; death < Game::PlayerInstance->numSplatCasts; ++death) {
        EXPECT_TRUE(splats[0]->InUse());
        Start();
        Wins();
        AwaitRestart();
    }
    EXPECT_FALSE(splats[0]->InUse());
}

TEST_F(AttemptTest, AKillerTakesASplatAtItsOwnPlaceForOne) {
    Open(
        "{use: Props/Wall, tag: Kill, at: [-3, -1.5], size: 0.5, angle: 90, scale: 2, "
        "PredefinedSplat: {splatPosns: [[0.2, 0]]}}");
    // With no casts of the hero's own, the one splat found below the wall must come from its
    // predefined place.
    Game::PlayerInstance->numSplatCasts = 0;
    Start();
    EXPECT_FALSE(Wins());
    const auto splats = Named("Wall").GetAllBelow<BloodSplat>();
    ASSERT_EQ(splats.size(), 1u);
    // The offset (0.2, 0) is doubled by the scale to (0.4, 0) and turned by 90 degrees to (0,
    // 0.4). Added to the wall's place (-3, -1.5), that gives (-3, -1.1).
    EXPECT_LT(glm::distance(Vec2(splats[0]->Owner().Position()), Vec2(-3, -1.1f)), 1e-3f);
}

TEST_F(AttemptTest, OnlyAHardBlowFromAboveKills) {
    struct Case {
        const char* prop;
        float lineHeight;
        bool hintUsed, dies;
    };
    // Weight, height of fall and the hint each decide an outcome. The boulder kills from y = 1 but
    // not from -0.5, and the ball does not kill even from 1. A drawn line kills from 1 unless the
    // hint was used, and from -0.9 it has too little way to fall.
    const Case cases[] = {{"{use: Props/Boulder, at: [-4, 1]}", 1, true, true},
                          {"{use: Props/Boulder, at: [-4, -0.5]}", 1, true, false},
                          {"{use: Props/Ball, at: [-4, 1]}", 1, true, false},
                          {"", 1, false, true},
                          {"", 1, true, false},
                          {"", -0.9f, false, false}};
    for (const Case& blow : cases) {
        Open(blow.prop, "staticLevel: true, noDeathCountdown: true");
        Level().SetHintUsed(blow.hintUsed);
        // With a prop, the line only sets the level going and is drawn at x = 0, out of the way.
        // Without one, the line is itself the blow and is drawn over the hero at x = -4.
        const float x = *blow.prop ? 0 : -4;
        Draw({{x - 0.8f, blow.lineHeight}, {x + 0.8f, blow.lineHeight}});
        game.Wait(55);
        EXPECT_EQ(!Alive(), blow.dies) << blow.prop << " line at " << blow.lineHeight;
    }
}

TEST_F(AttemptTest, AKillerThatCannotBeSeenTakesTwoMoreSteps) {
    int framesLived[2] = {};
    for (int hidden = 0; hidden < 2; ++hidden) {
        Open(fmt::format("{{use: Props/Wall, tag: Kill, at: [-3, -1.7], size: 0.5, layer: {}}}",
                         hidden ? "Chain" : "Default"));
        Start();
        // The limit of 100 ends the loop if the hero is not killed; both counts would then be
        // equal and the comparison below would fail.
        for (; Alive() && framesLived[hidden] < 100; ++framesLived[hidden]) game.Wait();
    }
    EXPECT_EQ(framesLived[1], framesLived[0] + 2);
}

TEST_F(AttemptTest, ACutsceneTakesTheLevelsPlaceUntilTheRestart) {
    Open(
        "{use: Props/Spikes, at: [-2, -1.8], width: 1, DeathSceneObject: {deathCutscenePrefab: "
        "Characters/Deaths/SwordFall}}");
    Start();
    EXPECT_FALSE(Wins());
    // The scene has replaced the level two steps after the death: level and HUD are off, and the
    // obstacles' sounds are turned down to 0.01, not stopped.
    game.Wait(2);
    EXPECT_TRUE(Game::CurrentDeathScene && Lines().empty());
    EXPECT_FALSE(Level().Owner().IsActive() || PanelManager::Instance->IsScreenEnabled(PanelID::HUD));
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("SFX_Obstacles"), 0.01f);
    // Drawing must have no effect while the scene has the level's place.
    Draw({{0, 0}, {1, 0}});
    EXPECT_TRUE(Lines().empty());
    AwaitRestart();
    EXPECT_TRUE(Level().Owner().IsActive() && PanelManager::Instance->IsScreenEnabled(PanelID::HUD));
    EXPECT_EQ(Audio::CategoryVolume("SFX_Obstacles"), 1);
}

TEST_F(AttemptTest, TheTimerWinsAfterUnpausedTimeButNotForTheDead) {
    const char* settings = "staticLevel: true, noDeathCountdown: true, completionTime: 1";
    Open("", settings);
    Start();
    // The 40 steps before this death must not count towards the next attempt. Taking 60 steps to a
    // second, they would make 70 with the 30 below, which is past the completion time of 1.
    game.Wait(40);
    Game::PlayerInstance->Kill(nullptr);
    AwaitRestart();
    EXPECT_EQ(Game::Inst->CurrentStars(), 0);

    Start();
    game.Wait(30);
    // The 120 paused steps alone would exceed the completion time if they counted. At 60 steps a
    // second, 0.5 has run before the pause; another 0.4 is too little, and 0.2 more passes 1.
    Game::Inst->SetPausedForHint(true);
    game.Wait(120);
    Game::Inst->SetPausedForHint(false);
    EXPECT_FALSE(Wins(0.4f));
    EXPECT_TRUE(Wins(0.2f));
    // The hero has not left his spawn, so it was the timer that won and not the goal.
    EXPECT_NEAR(Hero().x, -4, 0.001f);

    Open();
    Start();
    EXPECT_TRUE(Wins()) << "a static first level leaves the hero able to walk";
}

TEST_F(AttemptTest, AWinByTheTimerSilencesTheMachines) {
    Open("{use: Props/Fan, at: [2, 0]}", "completionTime: 0.5");
    Start();
    ASSERT_TRUE(Audio::IsPlaying("Space_Whoosh_Lp"));
    ASSERT_TRUE(Wins());
    // The goal's sound belongs to a win by reaching it, so a win by the timer must not play it
    // either.
    EXPECT_FALSE(Audio::IsPlaying("Space_Whoosh_Lp") || Audio::IsPlaying("Player_Goal_Get"));
}

TEST_F(AttemptTest, EveryAttemptStartsWithAWorkingGoalAndAFreeHero) {
    Open();
    Start();
    ASSERT_TRUE(Wins());
    const float stoppedAt = Hero().x;
    game.Wait(20);
    EXPECT_NEAR(Hero().x, stoppedAt, 0.001f);
    // Leaves the hero in a state that a new attempt must undo: a body that forces do not move, and
    // a face turned left. The positive scale after the restart shows him turned right again, and
    // the second win shows that he and the goal both work.
    Game::PlayerInstance->rb->SetType(BodyType::Kinematic);
    Game::PlayerInstance->SetDirection(false);
    PanelManager::Instance->DisableScreenInstant(PanelID::EOR);
    Game::Inst->SegmentTransition(false, false, true);
    AwaitRestart();
    EXPECT_GT(Game::PlayerInstance->Owner().LocalScale().x, 0);
    Start();
    EXPECT_TRUE(Wins());
}

TEST_F(AttemptTest, TheSameInputPlaysOutTheSameTwice) {
    std::vector<Vec2> endings[2];
    for (std::vector<Vec2>& ending : endings) {
        // A complete restart before each run keeps anything left by the first from reaching the
        // second. The endings are then compared exactly, without a tolerance, so the smallest
        // difference in the simulation counts.
        game.Restart();
        Open("{use: Props/Crate, at: [0, 0], angle: 30}, {use: Props/Ball, at: [-1, 1], bounciness: 0.6}");
        Draw({{-2.5f, -1}, {-1, -0.2f}, {-1.5f, -1.2f}, {1, -1.4f}});
        game.Wait(200);
        ending = {Hero(), Named("Crate").Position(), Named("Ball").Position(),
                  Lines().at(0)->Owner().Position()};
    }
    EXPECT_EQ(endings[0], endings[1]);
}

TEST_F(AttemptTest, ATrapDoorKeepsItsTypeZonesBlinkAndAnEmptyEventIsReported) {
    Open(
        "{use: Props/Plank, at: [0, 1], layer: TrapDoor, Body: {type: Static}}, {use: Props/NoDraw, at: [0, "
        "-1.5]}",
        "events: [{delay: 0}, {delay: 1, event: Plank:Body.SetType(Dynamic)}]");
    // Held by reference, so the later check reads the colour as it is then.
    const Color& zone = Named("NoDraw").Get<SpriteRenderer>()->color;
    EXPECT_GT(zone.a, 0.8f);
    // The first event has a delay but no action, and is the one error this test allows.
    expectedErrors = 1;
    Start();
    game.Wait(55);
    // Up to the second event the plank must remain static, as its own settings say. Once made
    // dynamic, it falls through the zone at y = -1.5.
    EXPECT_EQ(Named("Plank").Position().y, 1);
    EXPECT_FLOAT_EQ(zone.a, 0.2f);
    game.Wait(60);
    EXPECT_LT(Named("Plank").Position().y, -1.7f) << "the zone stops nothing but the pen";
}

}  // namespace
