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
        Playtest::Stroke(game, {{1.5f, 0}, {1.5f, -2}});
        ASSERT_EQ(Lines().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Vec2 end = Lines()[i]->Owner().ToWorld(Vec3(Lines()[i]->Verts().back(), 0));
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
        ASSERT_GT(sprites.size(), 20u);
        for (const auto& sprite : sprites) sprite->SetEnabled(false);
        for (const auto& sprite : sprites) sprite->SetEnabled(true);
        const auto fresh = game.Capture();
        EXPECT_TRUE(std::ranges::equal(kept->Texels(), fresh->Texels()));
    }
}

TEST_F(PencilLines, NothingButRedInkIsLeftOfAnInvalidLine) {
    Take(Template<Pencil>::Load("Pencils/Sparkler"));
    Open("{use: Props/Crate, at: [2, -1.58]}");
    Start();
    Draw({{1, -1.5f}, {3, -1.5f}});
    ASSERT_EQ(Lines().size(), 1u);
    ASSERT_NE(NewestLine(), Lines()[0]);
    EXPECT_TRUE(NewestLine()->Owner().GetAllBelow<LineEffect>().empty());
    EXPECT_FALSE(NewestLine()->particleSystems[0]->IsPlaying());
}

}  // namespace
