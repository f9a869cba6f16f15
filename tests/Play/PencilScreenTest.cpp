/*
 * Plays the pencil selection screen through simulated taps, drags and waits, and checks what it
 * sells, what it equips and what its scribble leaves behind. The helpers read the panel back
 * through PNL_PencilSelect::Inst, so they are of use only once it has been opened. The tests set
 * coins and unlocked pencils directly, act on the screen, and compare its labels with the stored
 * state.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "Screens/Pencils/PNL_PencilSelect.h"
#include "Screens/Pencils/UI_PencilButton.h"
#include "Support/RewardFixture.h"
#include "playtest/Campaign.h"

namespace {

class PencilScreenTest : public RewardFixture {
protected:
    void OpenFromTitle() {
        Game::Inst->SetStarRating(0, 0, 0, 1);  // or the title would lead straight into that level
        Playtest::ReturnToHub(game);
        game.Tap("OpenPencils");
        game.Until(PanelID::PencilSelect);
        game.Wait(20);
    }
    void Step(const std::string& button) {
        game.Tap(button);
        game.Wait(30);
    }
    static LocIDs Selected() { return PNL_PencilSelect::Inst->SelectedPencil()->nameId; }
    static std::string Text(const std::string& part) { return TextOf(*PNL_PencilSelect::Inst, part); }
    /// The names of those parts that are shown.
    static std::string Actions() {
        std::string shown;
        // The order of this list is the order of the words in the result, so the rarity comes
        // first: with Common and Buy active the loop builds "Common", then " Buy".
        for (const char* part : {"Common", "Rare", "Epic", "Equipped", "Locked", "Equip", "Buy"})
            if (Part(*PNL_PencilSelect::Inst, part).IsActive())
                shown += std::string(shown.empty() ? "" : " ") + part;
        return shown;
    }
    static Color Ink(const Handle<DrawnLine>& line) {
        return line->Get<LineRenderer>()->gradient.Evaluate(0);
    }
};

TEST_F(PencilScreenTest, APencilIsBoughtEquippedDrawnWithAndKept) {
    // One coin short of the price of 450. The 11 added later make 460, and the purchase leaves the
    // 10 that the loop below checks.
    Game::SetTotalCoins(449);
    OpenFromTitle();
    Step("BtnNext");
    EXPECT_EQ(Text("PencilName"), "Pink Pencil");
    EXPECT_EQ(Text("Price"), "450");
    EXPECT_TRUE(Part(*PNL_PencilSelect::Inst, "Buy/CoinPrice").IsActive());
    EXPECT_FALSE(Part(*PNL_PencilSelect::Inst, "Buy/FreeCaption").IsActive());
    Step("BtnBuyCoins");
    EXPECT_EQ(Actions(), "Common Buy");
    EXPECT_EQ(Game::TotalCoins(), 449);
    // Held while the coins change, so that the second look at the same image shows the open screen
    // repainting itself.
    const Image& face = *Part(*PNL_PencilSelect::Inst, "Buy/Face").Get<Image>();
    EXPECT_EQ(face.GetSprite()->ResourcePath(), "Art/UI/ButtonGrey");

    Game::AddCoins(11);
    game.Wait();
    EXPECT_EQ(face.GetSprite()->ResourcePath(), "Art/UI/ButtonGreen");
    Step("BtnBuyCoins");
    EXPECT_EQ(Actions(), "Common Equip");
    // A plain tap, since Step would wait 30 frames before the cue is checked.
    game.Tap("BtnEquip");
    EXPECT_TRUE(Audio::IsPlaying("UI_Equip_Pencil"));
    EXPECT_EQ(Actions(), "Common Equipped");
    game.Back();
    game.Until(PanelID::GameSelect);
    Settle();

    // The first pass goes on in the same game and the second follows a restart.
    for (int run = 0; run < 2; ++run, game.Restart()) {
        Open();
        EXPECT_EQ(DrawingManager::Inst->PencilInstance()->nameId, Pink);
        EXPECT_EQ(Ink(Draw({{0, 0}, {1, 0}})), Pen(Pink).gradient.Evaluate(0));
        EXPECT_EQ(Game::TotalCoins(), 10);
    }
    OpenFromTitle();
    EXPECT_EQ(Selected(), Pink);
}

TEST_F(PencilScreenTest, EachPencilOffersWhatAppliesToIt) {
    Pen(Log).SetUnlocked(true);
    OpenFromTitle();
    EXPECT_EQ(PNL_PencilSelect::Inst->Owner().GetAllBelow<UI_PencilButton>().size(), 4u)
        << "one is not shown";
    EXPECT_EQ(Actions(), "Common Equipped");
    // Three steps lead from the first of the four pencils to the last, so BtnPrev is dead here and
    // BtnNext after the third.
    EXPECT_FALSE(CanTap("BtnPrev"));
    Step("BtnNext");
    Step("BtnNext");
    EXPECT_EQ(Actions(), "Common Buy");
    EXPECT_FALSE(Part(*PNL_PencilSelect::Inst, "Buy/CoinPrice").IsActive()) << "no coin beside the word";
    EXPECT_TRUE(Part(*PNL_PencilSelect::Inst, "Buy/FreeCaption").IsActive());
    EXPECT_EQ(Text("FreeCaption"), "Free");
    Step("BtnNext");
    EXPECT_EQ(Actions(), "Epic Locked");
    EXPECT_FALSE(CanTap("BtnNext"));

    // A press that lands after the carousel has moved on buys nothing that is locked.
    Game::SetTotalCoins(5000);
    // Called directly because neither Buy nor Equip is showing to be tapped. The 5000 coins rule
    // out a lack of money as the reason that nothing is bought.
    PNL_PencilSelect::Inst->BtnBuyCoins();
    PNL_PencilSelect::Inst->BtnEquip();
    EXPECT_EQ(Game::TotalCoins(), 5000);
    EXPECT_EQ(Game::CurrentPencilId(), Gray);

    game.Drag({game.PixelAt({0.2f, 0.18f}), game.PixelAt({0.8f, 0.18f})}, 1500);
    game.Wait(90);
    EXPECT_EQ(Selected(), Gray);
    game.Click(game.PixelAt({0.61f, 0.18f}));
    game.Wait(40);
    EXPECT_EQ(Selected(), Pink);
}

TEST_F(PencilScreenTest, TheScribbleKeepsFewLinesAndLeavesNothingBehind) {
    // Left with the eraser in hand.
    Open();
    Start();
    game.Tap("BtnSetErasing");
    game.Back();
    Settle();
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("OpenPencils");
        // The highest count over 500 frames. Expecting exactly 2 fails both a scribble that never
        // gets that far and one that piles its lines up.
        size_t most = 0;
        for (int frame = 0; frame < 500; ++frame, game.Wait()) most = std::max(most, Lines().size());
        EXPECT_EQ(most, 2u);
        // So many points mean that a stroke is really being drawn, although the eraser was the
        // last tool in use.
        EXPECT_GT(Lines().back()->Get<LineRenderer>()->PositionCount(), 20);
        game.Tap("Replay");
        EXPECT_LE(Lines().size(), 1u) << "a tap on the sheet starts its strokes over";
        game.Back();
        Settle();
        EXPECT_TRUE(Lines().empty());
        EXPECT_FALSE(DrawingManager::Inst->Enabled() || DrawingManager::InPreviewMode() ||
                     DrawingManager::Drawing());
        EXPECT_FALSE(Audio::IsPlaying("Line_Draw_Lp"));
    }
}

}  // namespace
