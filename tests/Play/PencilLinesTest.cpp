/*
 * Draws, drops, snaps and erases lines with different pencils and checks that the pencil changes
 * only the look, and that the look survives each of these. A test selects a pencil, opens a level
 * and draws; the selection counts at the moment a line is made, including the parts made by a cut.
 * Points are stored relative to their line, so places are compared after conversion to world
 * space.
 */
#include <map>

#include "Engine/Physics/Body.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/LineEffect.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Support/LevelFixture.h"

namespace {

class PencilLines : public LevelFixture {
protected:
    static void Take(const Template<Pencil>& pencil) { Game::Inst->SetCurrentPencilId(pencil->nameId); }
    // Goes by the objects below the level, so it also finds a line that Lines() does not return,
    // such as an invalid one.
    static Handle<DrawnLine> NewestLine() { return Level().Owner().GetAllBelow<DrawnLine>().back(); }
};

TEST_F(PencilLines, EveryPencilsLineFallsAndSplitsJustAsThePlainOneDoes) {
    std::vector<Vec2> plain;
    for (const Template<Pencil>& pencil : Game::Inst->pencils) {
        SCOPED_TRACE(pencil.Path());
        Take(pencil);
        Open();
        Draw({{0, -1}, {1, -1.5f}, {2.5f, -0.5f}});
        game.Wait(30);
        game.Tap("BtnSetErasing");
        // A vertical stroke at x 1.5 crosses the line between its second and third corner, and
        // reaches down to -2 because the line has fallen by then.
        Playtest::Stroke(game, {{1.5f, 0}, {1.5f, -2}});
        ASSERT_EQ(Lines().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Vec2 end = Lines()[i]->Owner().ToWorld(Vec3(Lines()[i]->Verts().back(), 0));
            // Only the first pencil's pass fills the list, one end for each half. The later
            // pencils are measured against those.
            if (plain.size() == i) plain.push_back(end);
            EXPECT_LT(glm::distance(end, plain[i]), 0.02f);
        }
    }
}

TEST_F(PencilLines, DecalsStayOnALineWhileItSnapsToTheHint) {
    Take(Template<Pencil>::Load("Pencils/Caterpillar"));
    Open("{name: --Hints--, children: [{use: Props/HintLine, points: [[0, 0], [2, 0]]}]}",
         "showTutorialHint: true");
    Playtest::Stroke(game, {{0, 0.25f}, {2, 0.25f}});
    // Seven frames land in the middle of the snap. The line started at 0.25 and the hint lies at
    // 0, so a height below 0.2 proves that it is moving.
    game.Wait(7);
    ASSERT_TRUE(DrawingManager::Inst->Lerping());
    const float height = NewestLine()->lineRenderers[0]->Position(10).y;
    ASSERT_LT(height, 0.2f);
    const auto decals = NewestLine()->Owner().GetAllBelow<LineEffect>();
    EXPECT_GT(decals.size(), 10u);
    for (const auto& decal : decals) EXPECT_NEAR(decal->Owner().Position().y, height, 0.01f);
}

TEST_F(PencilLines, DecalsCutRecycledAndRespawnedByTheEraserShowAsIfDrawnAfresh) {
    Take(Template<Pencil>::Load("Pencils/Caterpillar"));
    Open();
    Draw({{-1, -1}, {0, -1.4f}, {1, -0.8f}, {2.5f, -1.2f}});
    game.Wait(30);
    game.Capture();
    game.Tap("BtnSetErasing");
    Playtest::Stroke(game, {{0.5f, 0}, {0.5f, -2}});
    ASSERT_EQ(Lines().size(), 2u);
    // Looks once right after the cut and once 20 frames later, when the parts have moved on.
    for (int frames : {0, 20}) {
        SCOPED_TRACE(frames);
        game.Wait(frames);
        const auto kept = game.Capture();
        // Put away and shown again, every sprite forgets what it kept of its corners and their place.
        std::vector<Handle<SpriteRenderer>> sprites;
        for (const auto& line : Lines()) {
            const auto below = line->Owner().GetAllBelow<SpriteRenderer>();
            sprites.insert(sprites.end(), below.begin(), below.end());
        }
        // Without enough sprites the two pictures would match for want of anything to compare.
        ASSERT_GT(sprites.size(), 20u);
        // All sprites go off before the first comes back on, so none is left holding its old state
        // when the second picture is taken.
        for (const auto& sprite : sprites) sprite->SetEnabled(false);
        for (const auto& sprite : sprites) sprite->SetEnabled(true);
        const auto fresh = game.Capture();
        EXPECT_TRUE(std::ranges::equal(kept->Texels(), fresh->Texels()));
    }
}

TEST_F(PencilLines, ACutLineKeepsItsPencilBeforeTheGapAndTheSelectedOneMakesEachPartAfterIt) {
    using Look = std::pair<Gradient, bool>;  // the ink, and whether it has decals
    const auto lookOf = [](const DrawnLine& line) {
        return Look(line.lineRenderers.at(0)->gradient, !line.Owner().GetAllBelow<LineDecal>().empty());
    };
    const auto worldPoint = [](const DrawnLine& line, size_t index) {
        return Vec2(line.Owner().ToWorld(Vec3(line.Verts().at(index), 0)));
    };
    std::map<std::string, Look> looks;
    for (const char* name : {"Caterpillar", "Gray"}) {
        Take(Template<Pencil>::Load(std::string("Pencils/") + name));
        Open();
        // The look of an uncut line serves as the measure for the parts below. Were both looks
        // equal, the cases could not tell which pencil made a part.
        looks[name] = lookOf(*Draw({{0, -1}, {1, -1}}));
    }
    ASSERT_NE(looks["Caterpillar"], looks["Gray"]);

    // A tap halfway between two points of a line at rest takes the four on either side.
    const struct {
        const char *drawnWith, *selected;
        size_t tappedAfter, head;  // a head of fewer than 3 points goes
    } cases[] = {{"Caterpillar", "Gray", 11, 8},
                 {"Gray", "Caterpillar", 11, 8},
                 {"Caterpillar", "Gray", 4, 1},
                 {"Gray", "Caterpillar", 5, 2}};
    for (const auto& [drawnWith, selected, tappedAfter, head] : cases) {
        SCOPED_TRACE(std::string(drawnWith) + " " + selected + " " + std::to_string(head));
        Take(Template<Pencil>::Load(std::string("Pencils/") + drawnWith));
        Open();
        const Handle<DrawnLine> cut = Draw({{-2, -1}, {2, -1}});
        // The cases name points by index, so they hold only for a line of exactly 79 points.
        ASSERT_EQ(cut->Verts().size(), 79u);
        const Handle<Body> body = cut->Get<Body>();
        // Selected after drawing, so the line on the page keeps its own pencil while the part cut
        // off later gets this one.
        Take(Template<Pencil>::Load(std::string("Pencils/") + selected));
        game.Tap("BtnSetErasing");
        // The tap is aimed at points of the line, which must have come to rest first.
        game.Wait(60);
        const Vec2 farEnd = worldPoint(*cut, 78);
        game.Press(Pixel((worldPoint(*cut, tappedAfter) + worldPoint(*cut, tappedAfter + 1)) / 2.f));
        game.Release();
        game.Wait();

        const Handle<DrawnLine> tail = Lines().back();
        EXPECT_NE(tail, cut);
        // Tapping after point 11 removes points 8 to 15. Points 0 to 7 make the head of 8, and 16
        // to 78 the tail of 63, which is 79 - 11 - 5.
        EXPECT_EQ(tail->Verts().size(), 79 - tappedAfter - 5);
        EXPECT_LT(glm::distance(worldPoint(*tail, tail->Verts().size() - 1), farEnd), 0.01f);
        EXPECT_EQ(lookOf(*tail), looks[selected]);
        // A head this short is put away, so the tail is the only line left and the checks on the
        // head are skipped.
        if (head < DrawingManager::MinVertsPerLine) {
            EXPECT_EQ(Lines().size(), 1u);
            EXPECT_FALSE(cut->InUse());
            continue;
        }
        ASSERT_EQ(Lines().size(), 2u);
        EXPECT_EQ(Lines()[0], cut);
        EXPECT_EQ(cut->Verts().size(), head);
        // The head is the old line shortened, not a copy: it keeps both its object and its body,
        // while the tail is a new line.
        EXPECT_EQ(cut->Get<Body>(), body);
        EXPECT_EQ(lookOf(*cut), looks[drawnWith]);
        game.Wait(60);
        for (const auto& part : Lines()) EXPECT_NEAR(worldPoint(*part, 1).y, -1.93f, 0.05f) << "both rest";
    }
}

TEST_F(PencilLines, NothingButRedInkIsLeftOfAnInvalidLine) {
    Take(Template<Pencil>::Load("Pencils/Sparkler"));
    // The crate stands in the way of the stroke from x 1 to 3, which makes the line invalid.
    Open("{use: Props/Crate, at: [2, -1.58]}");
    Start();
    Draw({{1, -1.5f}, {3, -1.5f}});
    ASSERT_EQ(Lines().size(), 1u);
    // The invalid line still exists below the level but is not the one that Lines() returns. Its
    // decals and sparks must be gone by now.
    ASSERT_NE(NewestLine(), Lines()[0]);
    EXPECT_TRUE(NewestLine()->Owner().GetAllBelow<LineEffect>().empty());
    EXPECT_FALSE(NewestLine()->particleSystems[0]->IsPlaying());
}

}  // namespace
