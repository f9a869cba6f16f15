/*
 * Plays the colouring game through clicks and button taps, and checks the paint by reading the
 * drawing's texture. The fixture goes from the title to the picture chooser; a test then opens a
 * picture, and fills places given as texels, which PixelOf turns into screen positions. Fills and
 * undos run over several steps, so a test either waits for them or interrupts them on purpose. The
 * current drawing is a global that changes with the picture, so the helpers look it up on each
 * call.
 */
#include <gmock/gmock.h>

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"
#include "Platform/Opener.h"
#include "SideGames/ColourIt/ColourIt.h"
#include "SideGames/ColourIt/ColouringInDefinition.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"
#include "SideGames/ColourIt/PNL_ColourItSelect.h"
#include "SideGames/ColourIt/UI_ColourButton.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

using Tandrel::Game;
using testing::Contains;
using testing::Not;

constexpr double june2026 = 1'781'000'000;  // before the limited season, whose popup would be in the way

// Places in the first picture. The rainbow parts the two patches of sky, which are one group.
constexpr Vec2i sky{300, 730}, skyByTheSun{780, 730}, skyUnderTheRainbow{300, 430}, grass{640, 80};

// Starts a game of the given screen size at the picture chooser, and at the end demands that no
// error was logged.
class Colouring : public testing::Test {
protected:
    explicit Colouring(Vec2i size = {1280, 720}) : game({.utcNow = june2026, .size = size}) {
        Game::Inst->SetStarRating(0, 0, 0, 1);
        OpenChooser();
    }
    ~Colouring() override { EXPECT_EQ(game.Errors(), 0); }

    void Play(std::string_view script) { Playtest::Play(game, script); }
    void OpenChooser() {
        // The calendar opens by itself while the day's reward is unclaimed, so it has to be closed
        // on the way, after a restart as well.
        Play("tap BtnTapToPlay \n tap CloseCalendar \n tap OpenMinigames \n tap OpenColourIt");
    }
    void OpenFirstPicture() { Play("tap Picture0 \n tap Confirm \n wait 30"); }

    // Maps a texel of the 1024 by 768 picture to the screen. Adding 0.5 aims at the texel's
    // centre, not its corner: on a drawing shown at full size from the origin, (300, 730) becomes
    // (300.5, 730.5).
    static Vec2 PixelOf(Vec2i texel) {
        const RawImage& layer = *PNL_ColourIt::CurrentDrawing->gradientOverlay;
        const Rect bounds = PNL_ColourIt::SpriteToScreenRect(*layer.Get<UiRect>(), *Camera::Main());
        return bounds.min + bounds.Size() * (Vec2(texel) + 0.5f) / Vec2(1024, 768);
    }
    void Fill(Vec2i texel) {
        game.Click(PixelOf(texel));
        // Gives the fill time to spread over its whole group. Tests that want to interrupt a fill
        // click by themselves instead.
        game.Wait(15);
    }
    static std::shared_ptr<const Texture> Paint() {
        return PNL_ColourIt::CurrentDrawing->drawingRegion->GetTexture();
    }
    static Texel At(Vec2i texel) { return Texel::From(Paint()->GetPixel(texel.x, texel.y)); }
    // The outer colour is also the inner one while the gradient is off, so it then stands for the
    // whole fill.
    static Texel Chosen() { return Texel::From(PNL_ColourIt::Inst->OuterColour()); }
    static std::string Range() {
        return PNL_ColourItSelect::Inst->Owner().Find("Range")->Get<Label>()->Text();
    }

    Playtest::Driver game;
};

// Repeats the set-up on a 4:3 screen, where the chooser has 6 pictures to a page instead of 10.
class ColouringOnATablet : public Colouring {
protected:
    ColouringOnATablet() : Colouring({1024, 768}) {}
};

TEST_F(Colouring, FillsUndoesAndLeadsBackToTheHub) {
    Play("tap Picture0 \n wait 30");
    EXPECT_EQ(game.Popup(), "FTUEColourIt");
    // A tap while the tutorial is open must not reach the picture behind it, as the blank texel
    // below confirms.
    Fill(sky);
    Play("back \n wait 30");
    EXPECT_THAT(game.Screens(), testing::ElementsAre("ColourIt")) << "the back key closes only the popup";
    EXPECT_EQ(At(sky), Texel{});

    Play("tap Colour6 \n tap Shade1");
    const Texel paleBlue = Chosen();
    Fill(sky);
    // One tap colours both patches of sky, as they belong to one group, and leaves the grass
    // alone.
    EXPECT_EQ(At(skyByTheSun), paleBlue);
    EXPECT_EQ(At(skyUnderTheRainbow), paleBlue);
    EXPECT_EQ(At(grass), Texel{});

    Play("tap ToggleGradient \n tap Colour1");
    Fill(sky);
    // With the gradient on, the tapped place takes the inner colour, and places further away
    // differ from it.
    EXPECT_EQ(At(sky), Texel::From(PNL_ColourIt::Inst->InnerColour()));
    EXPECT_NE(At(skyByTheSun), At(sky));

    // Three undos for two fills: the first brings back the pale blue, the second the blank paper,
    // and the third finds nothing to undo and must change nothing.
    for (Texel restored : {paleBlue, Texel{}, Texel{}}) {
        Play("tap Undo \n wait 15");
        for (Vec2i place : {sky, skyByTheSun, skyUnderTheRainbow}) EXPECT_EQ(At(place), restored);
    }

    Play("back \n wait 30");
    EXPECT_THAT(game.Screens(), Contains("ColourItSelect"));
    Play("back \n until MinigameSelect \n wait 30 \n back \n until GameSelect");
}

TEST_F(Colouring, UndoingInAHurryLeavesNoPaint) {
    OpenFirstPicture();
    // The second fill is not waited for, so the undos come 1, 4 or 8 steps apart while painting
    // may still be going on. Two undos for two fills must leave nothing, even after 45 more steps
    // in which a leftover routine could still paint.
    for (int gap : {1, 4, 8}) {
        Fill(sky);
        game.Click(PixelOf(skyByTheSun));
        for (int undo = 0; undo < 2; ++undo) {
            game.Wait(gap);
            PNL_ColourIt::Inst->Undo();
        }
        game.Wait(45);
        EXPECT_TRUE(std::ranges::none_of(Paint()->Texels(), [](Texel texel) { return texel.r > 0; })) << gap;
    }
}

TEST_F(Colouring, UndoingATapOnTheEdgeOfALineLeavesNoPaint) {
    OpenFirstPicture();
    // A copy, because the texture itself is about to be painted.
    const Texture before(*Paint());
    const auto visible = [](const Texture& layer) {
        return std::ranges::count_if(layer.Texels(), [](Texel texel) { return texel.a > 0; });
    };
    // The darkest part of a line's soft edge that has open paper beside it.
    const Texture picture = PNL_ColourIt::CurrentDrawing->Picture();
    Vec2i edge;
    // Starts at x = 1 so that a left neighbour always exists. A texel qualifies if that neighbour
    // is fully clear and it is itself not fully opaque; of clear, 40 and clear, 200 the second
    // pair wins.
    for (int x = 1, darkest = 0; x < picture.Width(); ++x) {
        for (int y = 0; y < picture.Height(); ++y) {
            const Texel* texel = &picture.Texels()[x + y * picture.Width()];
            if (texel[-1].a == 0 && texel->a < 255 && texel->a > darkest) darkest = texel->a, edge = {x, y};
        }
    }
    PNL_ColourIt& panel = *PNL_ColourIt::Inst;
    // Starts the fill at the exact texel. A click goes through screen pixels, which are coarser
    // than the picture, and could land beside the edge.
    panel.StartRoutine(panel.FillTextureCR(edge, panel.OuterColour(), /*fromUndo=*/false));
    game.Wait(15);
    // Makes sure that the fill painted something, as the undo would otherwise pass without having
    // done anything.
    ASSERT_GT(visible(*Paint()), visible(before));
    Play("tap Undo \n wait 15");
    EXPECT_EQ(visible(*Paint()), visible(before));
}

TEST_F(Colouring, ThePaletteKeepsOneColourAndOneShadeChosen) {
    OpenFirstPicture();
    const PNL_ColourIt& panel = *PNL_ColourIt::Inst;
    const auto height = [&](const char* name) { return panel.Owner().Find(name)->Get<UiRect>()->Height(); };
    const auto chosen = [&] {
        std::vector<std::string> names;
        for (const auto& button : panel.Owner().GetAllBelow<UI_ColourButton>())
            if (button->selectedIndicator->IsActive()) names.emplace_back(button->Name());
        return names;
    };
    Play("tap Shade3 \n tap ToggleGradient \n tap Colour2 \n tap Colour2 \n wait 30");
    // Choosing a colour goes back to the first shade, so the earlier Shade3 is gone. Tapping
    // Colour2 twice keeps it chosen.
    EXPECT_THAT(chosen(), testing::ElementsAre("Shade0", "Colour2"));
    EXPECT_FLOAT_EQ(height("Colour2"), height("Colour0") * 1.75f);
    EXPECT_NE(panel.InnerColour(), panel.OuterColour());
    Play("tap ToggleGradient");
    EXPECT_EQ(panel.InnerColour(), panel.OuterColour());
}

TEST_F(Colouring, ANewPictureStartsCleanWhateverWasStillRunning) {
    OpenFirstPicture();
    // The first fill is still spreading when the picture changes, and the second click comes
    // before the new drawing is ready. Neither may leave paint on it.
    game.Click(PixelOf(sky));
    game.Wait(3);
    ColourIt::SetCurrentLevelIndex(1);
    PNL_ColourIt::Inst->SpawnDrawing();
    game.Click(PixelOf(sky));  // before it is prepared
    game.Wait(20);
    EXPECT_TRUE(std::ranges::none_of(Paint()->Texels(), [](Texel texel) { return texel.r > 0; }));
}

TEST_F(Colouring, RemembersThePictureAndTheTutorialOverARestart) {
    EXPECT_EQ(Range(), "Pictures 1-10");
    EXPECT_THAT(game.Buttons(), Not(Contains("PageDown")));
    Play("tap PageUp \n wait 30");
    EXPECT_EQ(Range(), "Pictures 11-12");
    // Twelve pictures at ten to a page leave two on the last one, Picture0 and Picture1.
    EXPECT_THAT(game.Buttons(), testing::AllOf(Not(Contains("PageUp")), Not(Contains("Picture2"))));
    Play("tap Picture1 \n tap Confirm \n tap LeavePicture \n until ColourItSelect");
    EXPECT_EQ(Range(), "Pictures 11-12");

    game.Restart();
    // Picture1 on the second page has the index 10 + 1 = 11, counted from 0.
    EXPECT_EQ(ColourIt::CurrentLevelIndex(), 11);
    OpenChooser();
    Play("tap Picture0 \n wait 30");
    EXPECT_EQ(game.Popup(), "");
}

TEST_F(Colouring, SharesAPictureThatLooksLikeTheScreen) {
    OpenFirstPicture();
    Fill(sky);
    Play("tap Colour4 \n tap ToggleGradient");
    Fill(grass);
    Play("tap ShareScreenshot \n wait 60");
    EXPECT_EQ(Game::TotalCoins(), 250);
    ASSERT_EQ(game.Opened().shares.size(), 1u);

    const auto shared = Texture::Decode(Platform::Files::Read(game.Opened().shares[0].filePath).value());
    const auto screen = game.Capture();
    EXPECT_TRUE(std::ranges::all_of(shared->Texels(), [](Texel texel) { return texel.a == 255; }));
    int compared = 0, unlike = 0;
    // The shared image has the picture's own size, so its texels are compared directly with the
    // screen pixels that show them. Every seventh texel each way gives 95 rows of 145, or 13775
    // samples, of which fewer than 1377 may differ.
    for (int y = 100; y < 760; y += 7) {  // above the logo
        for (int x = 5; x < 1020; x += 7, ++compared) {
            const Vec2i pixel = PixelOf({x, y});
            const Color difference = shared->GetPixel(x, y) - screen->GetPixel(pixel.x, pixel.y);
            unlike += glm::length(Vec3(difference.r, difference.g, difference.b)) > 0.05f;
        }
    }
    EXPECT_LT(unlike, compared / 10) << "only the edges of lines differ, as the screen shows them smaller";
}

TEST_F(ColouringOnATablet, ATapAtTheEdgeOfEachTapRegionFillsItsGroup) {
    EXPECT_EQ(Range(), "Pictures 1-6");
    OpenFirstPicture();
    for (int picture = 0; picture < std::ssize(ColourIt::Inst->colouringPaths); ++picture) {
        ColourIt::SetCurrentLevelIndex(picture);
        PNL_ColourIt::Inst->SpawnDrawing();
        // The new drawing needs a few steps to be prepared before it accepts a tap.
        game.Wait(3);
        const ColouringInDefinition& drawing = *PNL_ColourIt::CurrentDrawing;
        for (const auto& region : drawing.Owner().GetAllBelow<ColourInTapRegion>()) {
            const Vec2 centre = region->Owner().LocalPosition();
            const float reach = 0.7f * region->Get<CircleCollider>()->Radius();
            // Taps at 0.7 of the region's radius from its centre, towards the middle of the 768
            // high picture so that the point stays on it. A centre at y = 100 with a radius of 50
            // is tapped at 135, one at 700 at 665.
            Fill(centre + Vec2(0, centre.y < 384 ? reach : -reach));
            for (Vec2i marker : drawing.regionGroups.at(region->regionIndex).regionMarkers)
                EXPECT_EQ(At(marker), Chosen()) << drawing.Name() << " " << region->regionIndex;
            // Clears the group again, so that the next region's markers cannot pass on paint left
            // by this one.
            PNL_ColourIt::Inst->Undo();
            game.Wait(15);
        }
    }
}

}  // namespace
