/*
 * Checks the geometry behind hanging things against hand-worked numbers. One table drives
 * Rope::GetCatenaryPoints over slack, taut and zero-length spans, and another drives ChainJoints
 * over straight, bent and repeated path points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelPlay/Hanging/ChainSpawner.h"
#include "LevelPlay/Hanging/Rope.h"

namespace {

TEST(Catenary, JoinsItsEndsWithFinitePointsAndSagsOnlyWhenSlack) {
    const struct {
        Vec3 end;
        float slack;
        bool sags;
    } cases[] = {{{2, 0, 0}, 0.5f, true}, {{3, -1, 0}, 40, true},  {{0.3f, 0, 0}, 2, true},
                 {{80, 0, 0}, 1, true},   {{2, 1, 0}, 0, false},   {{2, 1, 0}, -1, false},
                 {{0, 0, 0}, 0, false},   {{0, 0, 0}, 1.5f, false}};
    for (const auto& [end, slack, sags] : cases) {
        SCOPED_TRACE(testing::Message() << "to x " << end.x << " with slack " << slack);
        const Rope::Points points = Rope::GetCatenaryPoints({}, end, slack);
        for (Vec3 point : points) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        EXPECT_EQ(points.front(), Vec3(0, 0, -1));
        EXPECT_LT(glm::distance(Vec2(points.back()), Vec2(end)), 1e-4f);
        // Index 4 lies 4/9 of the way along, so a straight rope to (2, 1) has y = 0.444 there and
        // counts as sagging below 0.434. The 0.01 keeps rounding from passing for a sag.
        EXPECT_EQ(points[4].y < end.y * 4 / 9 - 0.01f, sags);
    }
    // 2.5 = a sinh(2 / a) at a = 1.691, whose curve lies 0.301 lower at 4/9 of the way.
    EXPECT_NEAR(Rope::GetCatenaryPoints({}, {2, 0, 0}, 0.5f)[4].y, -0.301f, 0.003f);
}

TEST(ChainJoints, KeepsEveryLinkWholeAroundCorners) {
    const struct {
        std::vector<Vec2> path, joints;
    } cases[] = {
        {{{0, 0}, {2.5f, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {1.4f, 0}, {1.4f, 2}}, {{0, 0}, {1, 0}, {1.4f, 0.9165f}, {1.4f, 1.9165f}}},
        {{{0, 0}, {1.4f, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{{0, 0}, {0, 0}, {0, -2}}, {{0, 0}, {0, -1}, {0, -2}}},
    };
    for (const auto& [path, expected] : cases) {
        const std::vector<Vec2> joints = ChainJoints(path, 1);
        ASSERT_EQ(joints.size(), expected.size()) << path.back().x;
        for (size_t i = 0; i < joints.size(); ++i)
            EXPECT_LT(glm::distance(joints[i], expected[i]), 1e-3f) << i;
    }
}

}  // namespace
