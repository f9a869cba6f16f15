/*
 * Fills a sketchbook card from the current season, plays its unlock and handles presses on it. The
 * card keeps its index and whether all its levels are won, and reads the rest from the game when
 * it needs it. The game's record of shown unlocks links the methods: SetFields picks the resting
 * animation by it, and PlayUnlock writes it once the animation is over.
 */
#include "Screens/LevelChoice/UI_SketchbookButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SaveData/ProfileRecords.h"
#include "Screens/Hub/PNL_Popups.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"
#include "Screens/LevelChoice/PNL_SketchbookSelect.h"

using Tandrel::Game;

REGISTER_COMPONENT(UI_SketchbookButton);

void UI_SketchbookButton::Describe(Schema<UI_SketchbookButton>& schema) {
    schema.Inherit<CarouselCard>()
        .Field("anim", &UI_SketchbookButton::anim)
        .Field("chapterImage", &UI_SketchbookButton::chapterImage)
        .Field("bgImage", &UI_SketchbookButton::bgImage)
        .Field("shadowImage", &UI_SketchbookButton::shadowImage)
        .Field("frameImage", &UI_SketchbookButton::frameImage)
        .Field("nameText", &UI_SketchbookButton::nameText)
        .Field("levelTexts", &UI_SketchbookButton::levelTexts)
        .Field("starsEarnedText", &UI_SketchbookButton::starsEarnedText)
        .Field("starsRequredText", &UI_SketchbookButton::starsRequredText)
        .Field("comingSoonState", &UI_SketchbookButton::comingSoonState)
        .Field("nextBookButton", &UI_SketchbookButton::nextBookButton)
        .Operation("BtnSelect", &UI_SketchbookButton::BtnSelect);
}

void UI_SketchbookButton::SetFields(int index) {
    const SeasonDefinition& season = Game::Inst->CurrentSeason();
    const SketchbookDefinition& book = *season.sketchbookDefinitions.at(index);
    sketchbookIndex = index;
    // Cards are reused between seasons, so this one may have been the coming-soon card before.
    comingSoonState->SetActive(false);
    nameText->Owner().SetActive(true);

    chapterImage->SetSprite(book.sprite);
    bgImage->SetTint(book.bgColor);
    shadowImage->SetTint(book.shadowColor);
    frameImage->SetTint(book.frameColor);
    nameText->SetSubstituteStrings(book.sketchbookName);

    // Levels are numbered through the whole season: with 20 levels before this sketchbook and 10
    // in it, the text is 21-30.
    const int before = season.LevelCountBefore(index);
    for (const Handle<Label>& text : levelTexts)
        text->SetText(fmt::format("{0}-{1}", before + 1, before + book.LevelCount()));
    starsEarnedText->SetText(
        fmt::format("{0}/{1}", book.StarsEarned, Tandrel::SaveLevelData::MaxRating * book.LevelCount()));
    starsRequredText->SetText(std::to_string(book.starsRequired));
    // Starts true and falls at the first level without a star. The panel offers the next
    // sketchbook by this value, which dates from the last SetFields.
    allWon = true;
    for (int level = 0; level < book.LevelCount(); ++level)
        allWon = allWon && Game::Inst->GetStarRating(Game::CurrentSeasonIndex(), index, level) > 0;
    // Goes by whether the unlock was shown, not by whether the sketchbook is open. One that has
    // just opened still looks locked, so that PlayUnlock has something to unlock.
    anim->Play(Game::Inst->GetSketchbookUnlockShown(Game::CurrentSeasonIndex(), index) ? "Unlocked"
                                                                                       : "Locked");
}

// Leaves sketchbookIndex as it was, so BtnSelect has to test comingSoonState before it uses the
// index.
void UI_SketchbookButton::SetComingSoon() {
    comingSoonState->SetActive(true);
    nameText->Owner().SetActive(false);
    allWon = false;
}

void UI_SketchbookButton::ShowNextBook(bool show) {
    if (nextBookButton && nextBookButton->ActiveSelf() != show) nextBookButton->SetActive(show);
}

Routine UI_SketchbookButton::PlayUnlock(float pause) {
    anim->Play("Unlock");
    // Gives the animator a frame to enter the new state, so that the length read next is that of
    // the unlock.
    co_await OneFrame();
    co_await Seconds(anim->State().length + pause);
    // Recorded last: an unlock that is cut short stays due and plays again another time.
    Game::Inst->SetSketchbookUnlockShown(Game::CurrentSeasonIndex(), sketchbookIndex);
}

void UI_SketchbookButton::BtnSelect() {
    PNL_SketchbookSelect& screen = *PNL_SketchbookSelect::Inst;
    // The lock also covers presses, so a sketchbook can't be opened while its unlock is playing.
    if (screen.ScrollLocked() || comingSoonState->ActiveSelf()) return;
    if (sketchbookIndex < Game::Inst->CurrentSketchbookIndex()) return screen.BtnPrev();
    if (sketchbookIndex > Game::Inst->CurrentSketchbookIndex()) return screen.BtnNext();

    // Neither side matched, so this card is the current sketchbook and the game's current
    // definition is its own.
    const SketchbookDefinition& book = *Game::Inst->CurrentSketchbook();
    if (book.Unlocked) {
        PanelManager::Instance->SwitchToScreen(PanelID::SketchbookSelect, PanelID::LevelSelect);
        PNL_LevelSelect::Inst->GoToNextIncomplete();
    } else {
        PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::SketchbookLocked);
        // The popup is told how many stars are missing: 40 required with 31 in total gives 9.
        PNL_Popups::Inst->SetStarsNeeded(book.starsRequired - Game::CurrentTotalStars());
    }
}
