/*
 * Pins down the edge cases of the list, random, geometry, touch, hierarchy and sight helpers. Most
 * checks are tables of inputs and expected results, chosen at the limits where a helper clamps,
 * falls back or refuses. Randomness is made repeatable by a fixed seed or by replacing the source
 * of Random, and the scene helpers work on small object trees loaded from text.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/Hierarchy.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "Foundation/Utilities/Sight.h"
#include "Platform/InputEvent.h"
#include "Support/TestEngine.h"

using namespace VaskUtils;

// A selection picks the first item whose running share exceeds it. For {1, 1, 2} the running
// shares are 0.25, 0.5 and 1, so 0.25 gives index 1 and 1 gives none. The results for {2, -1, 1}
// fit shares of the summed magnitudes, 0.5, -0.25 and 0.25: their running sum never passes 0.6. A
// miss returns false and sets the index to -1.
TEST(WeightedPicks, NormalisedWeightsMayFindNothing) {
    const std::tuple<std::vector<float>, float, int> cases[] = {
        {{1, 1, 2}, 0.25f, 1},  {{1, 1, 2}, 1, -1}, {{1, 1, 2}, -3, 0}, {{2, -1, 1}, 0.3f, 0},
        {{2, -1, 1}, 0.6f, -1}, {{0, 0}, 0, -1},    {{}, 0.5f, -1}};
    for (const auto& [weights, selection, expected] : cases) {
        float item = 0;
        int index = 0;
        EXPECT_EQ(TobrelUtils::GetWeightedIndex(weights, selection, index), expected >= 0);
        EXPECT_EQ(index, expected) << selection;
        EXPECT_EQ(TobrelUtils::GetWeightedItem(weights, std::identity(), selection, item), expected >= 0);
    }
}

TEST(WeightedPicks, TheGamesUniformValueReachesOne) {
    TestEngine engine;
    // The first draw of this seed has every bit set.
    constexpr uint64_t seed = 3'747'935;
    EXPECT_LT(RandomStream(seed).Value(), 1);
    Random::Seed(seed);
    EXPECT_EQ(Random::Value(), 1);
    // Seeded again because the draw above has moved the generator on, and the picker below must
    // receive that same value of 1.
    Random::Seed(seed);
    int index = 0;
    EXPECT_FALSE(TobrelUtils::GetWeightedIndex(std::vector{1.0f, 1.0f}, std::identity(), index));
}

TEST(WeightedPicks, RawWeightsFallBackOnTheLastItem) {
    TestEngine engine;
    // Here the draw is scaled by the total: 0.3 of {1, 2, 5} is 2.4, which lies past the first 1
    // but within the next 2, so index 1. A draw of exactly 1 passes every item and lands on the
    // last, even if its weight is 0. An empty list gives -1.
    const std::tuple<std::vector<float>, float, int> cases[] = {
        {{0, 0, 0}, 0.5f, 2}, {{1, 0}, 0.999f, 0}, {{1, 0}, 1, 1}, {{1, 2, 5}, 0.3f, 1}, {{}, 0, -1}};
    for (const auto& [weights, draw, expected] : cases) {
        Random::SetSource([value = draw] { return value; });
        EXPECT_EQ(GetWeightedRandomIndex(weights), expected) << draw;
    }
    Random::SetSource([] { return 0.0f; });
    // Indices 1 and 2 are drawn while they still have weight. Then only zeros remain, and the
    // fallback yields the last index, 3, for both places left, so the result need not be a
    // permutation.
    EXPECT_EQ(WeightedShuffledIndicies({0, 3, 1, 0}), (std::vector{1, 2, 3, 3}));
    // With draws of 0 the result fits swapping each later place with the first: 2 1 3 4, then 3 1
    // 2 4, then 4 1 2 3.
    EXPECT_EQ(Shuffled(std::vector{1, 2, 3, 4}), (std::vector{4, 1, 2, 3}));
    EXPECT_EQ(GetRandomElements(std::vector{1, 2, 3, 4}, 2), (std::vector{2, 3}));

    struct Prize {
        // The call below passes a filter but no weight function, so the weight has to come from
        // this method.
        float Probability() const { return weight; }
        float weight;
    };
    const auto order =
        WeightedShuffled(std::vector<Prize>{{0}, {2}, {1}}, [](const Prize& p) { return p.weight < 2; });
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].weight, 1);
}

TEST(Lists, SplitRemoveAndPermuteWithinTheirBounds) {
    TestEngine engine;
    std::vector list{1, 2, 3, 4, 5}, tail{9};
    // The old content of the tail, 9, is replaced, and the list keeps its first three items.
    SplitInto(list, 3, tail);
    EXPECT_EQ(tail, (std::vector{4, 5}));
    // Works on the list itself and leaves it reordered as {3, 2, 1}, which the removal below
    // starts from.
    const auto orders = Permutations(list);
    EXPECT_EQ(std::set(orders.begin(), orders.end()).size(), 5u);
    EXPECT_EQ(list, (std::vector{3, 2, 1}));
    // Removal does not keep the order: the last item, 1, fills the gap left by 3.
    FastRemove(list, [](int value) { return value == 3; });
    EXPECT_EQ(list, (std::vector{1, 2}));

    EXPECT_THROW(FastRemove(list, [](int) { return false; }), Failure);
    EXPECT_THROW(GetRandom(std::vector<int>()), Failure);
    ArrayHelper::DeleteArrayElement(list, -1);
    EXPECT_EQ(engine.TakeWarnings().at(0), "invalid index in DeleteArrayElement: -1");

    ListPool<int> pool(1, 512);
    EXPECT_GE(pool[1].capacity(), 512u);
    EXPECT_THROW(pool[5], Failure);
}

TEST(Geometry, CurvesSegmentsAndAngles) {
    const Vec3 a(0, 0, 0), b(0, 4, 0), c(4, 4, 0), d(4, 0, 0);
    // The weights at one half are 1, 3, 3 and 1 eighths: x is (12 + 4) / 8 = 2 and y is (12 + 12)
    // / 8 = 3.
    EXPECT_EQ(GetBezierPoint({a, b, c, d}, 0.5f), Vec3(2, 3, 0));
    EXPECT_EQ(GetBezierPoint({a, b, c}, 1.5f), c);
    EXPECT_EQ(GetBezierPoint({b, c}, 0.5f), Vec3());
    // This derivative is not clamped: at 2 it is -2 * (0, 4) + 4 * (4, 0) = (16, -8). The cubic
    // one below is clamped to 1, giving 3 * (d - c) = (0, -12).
    EXPECT_EQ(GetQuadraticBezierDirection(a, b, c, 2), Vec3(16, -8, 0));
    EXPECT_EQ(GetCubicBezierDirection(a, b, c, d, 2), Vec3(0, -12, 0));
    EXPECT_EQ(NearestPointOnFiniteLine<Vec2>({5, 5}, {0, 0}, {2, 0}), Vec2(2, 0));
    // A segment this short counts as a point, so its start is returned.
    EXPECT_EQ(NearestPointOnFiniteLine<Vec2>({5, 5}, {0, 0}, {1e-6f, 0}), Vec2());
    // Two points tie at distance 1, and the earlier one wins.
    EXPECT_EQ(FindClosest({{3, 0}, {1, 0}, {-1, 0}}, {}), Vec2(1, 0));
    // Whole turns are taken off until the angle is within half a turn of the reference: 725 - 720
    // = 5. Exactly half a turn stays at +180.
    for (auto [angle, matched] : {std::pair{350, -10}, {-350, 10}, {180, 180}, {540, 180}, {725, 5}, {0, 0}})
        EXPECT_EQ(MatchRevolution(angle, 0), matched) << angle;
    EXPECT_EQ(Sum({1, 2, 4}), 7);
    EXPECT_EQ(Product({2, 3, 4}), 24);
}

TEST(SingleTouch, FollowsOneFingerAndRemembersWhereItWas) {
    using Kind = Platform::InputEvent::Kind;
    TestEngine engine;
    Vec3 position;
    engine.Send({Kind::PointerDown, {10, 20}, 0});
    EXPECT_TRUE(QVUtils::Input::JustTouchedDown());
    engine.Send({Kind::PointerMove, {30, 20}, 0});
    EXPECT_FALSE(QVUtils::Input::JustTouchedDown());
    EXPECT_TRUE(QVUtils::Input::GetTouchPosition(position));

    engine.Send({Kind::PointerDown, {90, 90}, 1});
    // Cleared first to prove that the call writes the last known position even though it returns
    // false.
    position = {};
    EXPECT_FALSE(QVUtils::Input::GetTouchPosition(position));
    EXPECT_EQ(position, Vec3(30, 20, 0));
}

TEST(ScreenMath, ClassifiesTheAspectRatio) {
    using enum AspectRatio::Ratios;
    const std::pair<Vec2i, AspectRatio::Ratios> cases[] = {{{1024, 768}, Landscape_4_3},
                                                           {{2400, 1080}, Landscape_195_9},
                                                           {{2560, 1080}, Undefined},
                                                           {{768, 1024}, Portrait_4_3}};
    TestEngine engine;
    for (auto [size, ratio] : cases) {
        engine.setup.screenSize = size;
        // The new size is placed in the setup, so the engine is restarted before the ratio is
        // read.
        engine.Restart();
        EXPECT_EQ(AspectRatio::Ratio(), ratio) << size.x;
    }
}

TEST(Hierarchy, WalksFromTheLastChildAndStopsAtAMatch) {
    TestEngine engine;
    const auto top = engine.Load(R"(
name: top
children:
  - {name: x1, children: [{name: x2, children: [{name: x3}]}]}
  - {name: other, children: [{name: x4}]}
)");
    // A match normally ends the descent, so x2 is not reached below x1. With onlyFirst false the
    // walk goes on to x2, but not to x3 beneath that second match.
    for (auto [onlyFirst, expected] : {std::pair{true, "x4x1"}, {false, "x4x1x2"}}) {
        std::string visited;
        RecursiveDo(
            *top, [](Object& o) { return o.Name()[0] == 'x'; }, [&](Object& o) { visited += o.Name(); },
            onlyFirst);
        EXPECT_EQ(visited, expected);
    }
    EXPECT_EQ(GetClosestCommonAncestor(*top->Find("x3"), *top->Find("x4")), top);
    // An object does not count as its own ancestor, so the answer is x1 and not x2.
    EXPECT_EQ(GetClosestCommonAncestor(*top->Find("x3"), *top->Find("x2")), top->Find("x1"));
}

TEST(Sight, IsBlockedByWhatLiesBetween) {
    TestEngine engine;
    const auto top = engine.Load(R"(
children:
  - {CircleCollider: {}}
  - {at: [2, 0], BoxCollider: {}}
  - {at: [4, 0], BoxCollider: {}, Body: {type: Static}}
)");
    engine.Run();
    const auto eye = top->Child(0)->Get<Collider>();
    EXPECT_TRUE(CanSee(*eye, *top->Child(1)->Get<Collider>()));
    EXPECT_FALSE(CanSee(*eye, *top->Child(2)->Get<Body>()));
    // With the middle box out of the physics, nothing remains between the eye and the far body.
    TobrelUtils::SetPhysics2DState(*top->Child(1)->Get<Collider>(), false);
    EXPECT_TRUE(CanSee(*eye, *top->Child(2)->Get<Body>()));
}
