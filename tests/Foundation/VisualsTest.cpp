/*
 * Loads visual components from YAML into a TestEngine, runs it for some frames and compares what
 * they did to sprites, lines, materials, transforms and animators. Each test builds its own engine
 * first. The engine steps 60 frames for a second of game time, so Run(60) and Run(300) give exact
 * expectations for anything driven by a speed.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/RawImage.h"
#include "Foundation/Visuals/CanvasMesh.h"
#include "Foundation/Visuals/ColorVariant.h"
#include "Foundation/Visuals/Haptics.h"
#include "Foundation/Visuals/PlayParticleEffect.h"
#include "Foundation/Visuals/ViewportBars.h"
#include "Game/Definitions/Environment.h"
#include "Platform/Host.h"
#include "Platform/Vibrator.h"
#include "Support/TestEngine.h"

namespace {

TEST(ViewportBars, EveryThemeColoursAllFourBars) {
    TestEngine engine;
    engine.Load("use: Scenes/Cameras");
    const auto bars = ViewportBars::Inst->Owner().GetAllBelow<SpriteRenderer>();
    ASSERT_EQ(bars.size(), 4u);
    Color previous;
    for (auto theme : ValuesOf<Tandrel::Environment>()) {
        ViewportBars::Inst->UpdateBarColors(theme);
        for (const auto& bar : bars) EXPECT_EQ(bar->color, bars[0]->color);
        // std::exchange hands back the colour of the theme before and stores the new one in the
        // same step. The first theme is compared with a default Color, so it has to differ from
        // that too.
        EXPECT_NE(std::exchange(previous, bars[0]->color), bars[0]->color);
    }
}

TEST(Haptics, PatternsNeedApiLevel25) {
    struct Motor : Platform::Vibrator {
        void Vibrate(float, float) override { ++pulses; }
        int pulses = 0;
    };
    // The number after "API-" decides: 24 gives no pulse, 25 and 29 give one. Without that text,
    // or with no digits after it, there is no pulse either, whatever dashes the name has.
    const std::pair<const char*, int> cases[] = {{"Android OS 7 / API-24 (a-99)", 0},
                                                 {"Android OS 7.1 / API-25", 1},
                                                 {"Android OS 10 / API-29 (b)", 1},
                                                 {"Linux", 0},
                                                 {"Linux-x86", 0},
                                                 {"API-", 0}};
    TestEngine engine;
    for (const auto& [system, pulses] : cases) {
        engine.Restart();
        Platform::Host& host = Platform::Host::Current();
        host.device.operatingSystem = system;
        host.vibrator = std::make_unique<Motor>();
        Haptics::Play(HapticPattern::LightImpact);
        EXPECT_EQ(static_cast<Motor&>(*host.vibrator).pulses, pulses) << system;
    }
}

TEST(ScrollingUVs, EachKindMovesItsOwnMaterial) {
    // Speeds are multiplied by five seconds. ScrollingUVs gets 0.5 * 5 = 2.5 and keeps the
    // remainder 0.5, or -0.5 when scrolling backwards, while the material's own y of 1.25 stays.
    // The group's 0.25 * 5 = 1.25 wraps to 0.25 and replaces that y. ScrollingUVAnimated applies
    // uvOffset as given. The water adds 5 to y, giving 6.25, and swings x to sin(5) / 2.
    // SpriteScrollingUV neither wraps nor keeps the 1.25.
    const std::pair<const char*, Vec2> afterFiveSeconds[] = {
        {"ScrollingUVs: {speed: [0.5, 0]}", {0.5, 1.25}},
        {"ScrollingUVs: {speed: [-0.5, 0], uvName: _MainTex}", {-0.5, 1.25}},
        {"ScrollingUVGroup: {targetRenderers: [Other, .], speed: [0, 0.25]}", {0, 0.25}},
        {"ScrollingUVAnimated: {targetRenderers: [Other, .], uvOffset: [3, 4]}", {3, 4}},
        {"ScrollingUVsWater: {speed: 1, sinX: true, sinClampPercentage: 0.5}", {std::sin(5.0) / 2, 6.25}},
        {"SpriteScrollingUV: {target: ., autoScroll: true, scrollRate: [1, 0]}", {5, 0}}};
    TestEngine engine;
    engine.Write("Shared.yaml", "textureOffset: [0, 1.25]");
    // Uses the same material asset but has no scroller. Its offset must still be the authored one
    // at the end, which fails if a scroller writes to the shared asset.
    const auto bystander = engine.Load("SpriteRenderer: {material: Shared}")->Get<Renderer>();
    for (const auto& [scroller, offset] : afterFiveSeconds) {
        const auto object = engine.Load(fmt::format(
            "{{SpriteRenderer: {{material: Shared}}, {}, children: [{{name: Other, LineRenderer: {{}}}}]}}",
            scroller));
        engine.Run(300);
        EXPECT_LT(glm::distance(object->Get<Renderer>()->SharedMaterial().textureOffset, offset), 1e-3)
            << scroller;
    }
    EXPECT_EQ(bystander->SharedMaterial().textureOffset, Vec2(0, 1.25));
}

TEST(ScrollingUVs, WithNothingToScrollTheySaySoOnceAndStop) {
    const std::pair<std::string, const char*> cases[] = {
        {"ScrollingUVs", "'Wave' ('Sea')"},
        {"ScrollingUVGroup", "'Wave' ('Sea')"},
        {"UIScrollingUV", "UIScrollingUV on 'Sea/Wave' has no Target Image set!"},
        {"ScrollingUVsWater", "Could not find renderer for 'Wave', disabling ScrollingUVs"}};
    TestEngine engine;
    for (const auto& [type, message] : cases) {
        engine.Load("{name: Sea, children: [{name: Wave, " + type + ": {}}]}");
        // Two frames, because a component that went on after its first complaint would log a
        // second error and fail the count.
        engine.Run(2);
        const auto errors = engine.TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << type;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

TEST(UIScrollingUV, WrapsTheCornerAndKeepsTheSize) {
    TestEngine engine;
    const auto image = engine
                           .Load(R"({UiRect: {}, RawImage: {},
        UIScrollingUV: {targetImage: ., autoScroll: true, scrollRate: [1.25, -0.5]}})")
                           ->Get<RawImage>();
    // One second moves the corner to (1.25, -0.5). The whole turn in x is dropped, and the half
    // turn in y stays negative.
    engine.Run(60);
    EXPECT_LT(glm::distance(image->uvRect.min, Vec2(0.25, -0.5)), 1e-3);
    EXPECT_LT(glm::distance(image->uvRect.Size(), Vec2(1)), 1e-3);
}

TEST(CanvasMesh, IsDrawnByItsCanvasWhileEnabled) {
    TestEngine engine;
    engine.Load("use: Scenes/Cameras");
    const auto mesh = engine
                          .Load(R"({UiRect: {}, Canvas: {},
        CanvasMesh: {CustomMesh: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}}})")
                          ->Get<CanvasMesh>();
    engine.Run();
    EXPECT_EQ(Painter::Collect().Data().indices.size(), 3u);
    mesh->SetEnabled(false);
    // No frame runs in between: Collect goes by whether the mesh is enabled at the time of the
    // call.
    EXPECT_EQ(Painter::Collect().Data().indices.size(), 0u);
}

TEST(ColorVariant, FollowsItsCategoryOnlyWhenTheIndexChanges) {
    TestEngine engine;
    const auto sprite = engine
                            .Load(R"({SpriteRenderer: {}, SpriteRendererColorVariant:
        {variants: [{colorIndex: 1, myColor: black}, {colorIndex: 0, myColor: [0, 1, 0]}]}})")
                            ->Get<SpriteRenderer>();
    // An index picks a variant by its place in the list, not by its colorIndex: 0 gives the first,
    // black, and 1 the second, green.
    EXPECT_EQ(sprite->color, Color::Black());
    // White is in neither variant, so it shows whether a colour is applied again. Setting the gem
    // category to the 0 it already has, or changing another category, must leave it.
    sprite->color = Color::White();
    ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, 0);
    ColorVariantManager::SetColorIndex(ColorVariantCategories::RarityColorTypes, 1);
    EXPECT_EQ(sprite->color, Color::White());
    ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, 1);
    EXPECT_EQ(sprite->color, (Color{0, 1, 0}));
}

TEST(StraightLine, LoopsThroughTheActivePointsInTheWorld) {
    TestEngine engine;
    const auto line =
        engine
            .Load(R"({at: [1, 0], LineRenderer: {}, StraightLine: {loop: true, offset: [0, 0, 2]},
        children: [{at: [1, 0], children: [{at: [0, 1]}]}, {active: false}, {at: [0, 3]}]})")
            ->Get<LineRenderer>();
    // Points are visited depth first in world space, without the line's own object. The first
    // child is at x 1 + 1 = 2, its child at (2, 1), the inactive one is left out, and the last is
    // at (1, 3). The offset gives each a z of 2, and the loop repeats the first point at the end.
    EXPECT_EQ(line->Positions(), (std::vector<Vec3>{{2, 0, 2}, {2, 1, 2}, {1, 3, 2}, {2, 0, 2}}));
}

TEST(Placement, RotatorsTurnAndParentingBlendsOrMoves) {
    TestEngine engine;
    const auto scene = engine.Load(R"(children:
      - {name: Wheel, Rotator: {vector: [0, 0, 1], speed: 45}}
      - {name: Target, at: [4, 0], angle: -40}
      - {name: Blended, QV_ParentConstraint: {targetParent: Target, weight: 0.25}}
      - {name: Snapped, at: [1, 1], ChildToTransform: {targetParent: Target}}
      - {name: Kept, at: [1, 1], ChildToTransform: {targetParent: Target, maintainOffset: true}})");
    engine.Run(60);
    EXPECT_NEAR(scene->Find("Wheel")->Angle(), 45, 0.01);
    // A quarter of the way to the target's x of 4. The angle blends as a plain number with -40
    // read as 320, so it turns 80 degrees forwards rather than 10 back.
    EXPECT_EQ(scene->Find("Blended")->Position(), Vec3(1, 0, 0));
    EXPECT_NEAR(scene->Find("Blended")->Angle(), 80, 0.01) << "a quarter of the way from 0 to 320";
    EXPECT_EQ(scene->Find("Target/Snapped")->Position(), Vec3(4, 0, 0));
    EXPECT_LT(glm::distance(scene->Find("Target/Kept")->Position(), Vec3(1, 1, 0)), 1e-4);
}

TEST(AnimationStart, DrawsItsStartSpeedAndParametersEachTimeItIsEnabled) {
    TestEngine engine;
    const auto object = engine.Load(R"(
      AnimationStart: {targetAnimator: ., defaultAnimName: Sway, minSpeed: 1, maxSpeed: 3, startBools: Windy,
                       startFloats: [{name: Lean, minValue: 10, maxValue: 20}]}
      Animator: {parameters: {Windy: false, Lean: 0}, states: {Still: {}, Sway: {length: 1, loop: true}}})");
    object->SetActive(false);
    // The source has to be fixed before the object is enabled again, because enabling is when the
    // values are drawn. A draw of 0.5 lands midway: speed 2 between 1 and 3, Lean 15 between 10
    // and 20.
    Random::SetSource([] { return 0.5f; });
    object->SetActive(true);
    const Animator& animator = *object->Get<Animator>();
    EXPECT_EQ(animator.State().name, "Sway");
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 0.25);
    EXPECT_EQ(animator.Speed(), 2);
    EXPECT_TRUE(animator.GetBool("Windy"));
    EXPECT_EQ(animator.GetFloat("Lean"), 15);
}

TEST(PlayParticleEffect, ChoosesTargetsByName) {
    TestEngine engine;
    const auto effects = engine.Load(R"({PlayParticleEffect: {targets: [Dust, Sparks]},
        children: [{name: $item, repeat: [Dust, Sparks], ParticleEmitter: {playOnEnable: false}}]})");
    // The repeat makes one child for each name, in that order, so emitters[0] is Dust and
    // emitters[1] is Sparks.
    const auto emitters = effects->GetAllBelow<ParticleEmitter>();
    effects->Get<PlayParticleEffect>()->PlayEffect("Sparks");
    EXPECT_TRUE(!emitters[0]->IsPlaying() && emitters[1]->IsPlaying());
    effects->Get<PlayParticleEffect>()->PlayAll();
    effects->Get<PlayParticleEffect>()->StopEffect("Sparks");
    EXPECT_TRUE(emitters[0]->IsPlaying() && !emitters[1]->IsPlaying());
}

}  // namespace
