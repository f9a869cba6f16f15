/*
 * Draws a card of the season carousel and turns a press on it into a step or a change of screen.
 * Init and SetComingSoon both go through LayOut, which records the card's place and picks the
 * mirrored layout, before they set the picture. The card does not move the carousel itself: it
 * compares its place with the panel's current one and asks the panel to step.
 */
#include "Screens/LevelChoice/UI_SeasonButton.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Hierarchy.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Platform/Log.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"

REGISTER_COMPONENT(UI_SeasonButton);

void UI_SeasonButton::Describe(Schema<UI_SeasonButton>& schema) {
    schema.Field("titleText", &UI_SeasonButton::titleText)
        .Field("comingSoonText", &UI_SeasonButton::comingSoonText)
        .Field("playButtons", &UI_SeasonButton::playButtons)
        .Field("animScale", &UI_SeasonButton::animScale)
        .Field("upperAnimHolder", &UI_SeasonButton::upperAnimHolder)
        .Field("lowerAnimHolder", &UI_SeasonButton::lowerAnimHolder)
        .Field("comingSoonAnim", &UI_SeasonButton::comingSoonAnim)
        .Field("nextSeasonButton", &UI_SeasonButton::nextSeasonButton)
        .Operation("BtnSelect", &UI_SeasonButton::BtnSelect);
}

void UI_SeasonButton::LayOut(int index, bool comingSoon) {
    currentIndex = index;
    comingSoonDisplay = comingSoon;
    // A reused card must not keep the won state of its former season, so the panel sets it again
    // after Init.
    allWon = false;
    // An entry belongs to the card's layout if both are even or both odd: card 3 shows entries 1
    // and 3 and hides 0 and 2.
    const auto inLayout = [index](int entry) { return entry % 2 == index % 2; };
    for (int i = 0; const auto& title : titleText) title->Owner().SetActive(inLayout(i++) && !comingSoon);
    for (int i = 0; const auto& button : playButtons) button->SetActive(inLayout(i++) && !comingSoon);
    for (int i = 0; const auto& text : comingSoonText) text->SetActive(inLayout(i++) && comingSoon);
}

void UI_SeasonButton::Init(int index, const SeasonDefinition& seasonAsset) {
    LayOut(index, /*comingSoon=*/false);
    for (const auto& title : titleText) {
        // Relies on LayOut having just switched off the titles of the other layout.
        if (!title->Owner().ActiveSelf()) continue;
        title->SetSubstituteStrings(seasonAsset.seasonName);
        title->SetTextColour(seasonAsset.menuTitleColor);
    }
    SetButtonAnimation(seasonAsset.menuAnim, index);
}

void UI_SeasonButton::SetComingSoon(int index) {
    LayOut(index, /*comingSoon=*/true);
    SetButtonAnimation(comingSoonAnim, index);
}

void UI_SeasonButton::SetButtonAnimation(const AnyTemplate& animation, int index) {
    // The old picture goes back first, even when there is no new template, so a reused card does
    // not keep another season's picture.
    RecycleAndForget(currentAnim);
    if (!animation) return;
    currentAnim = Pooling::Spawn(animation, index % 2 == 1 ? upperAnimHolder : lowerAnimHolder);
    TobrelUtils::Reset(currentAnim->Owner());
    // The scale comes after the reset, which could otherwise undo it.
    currentAnim->Owner().SetLocalScale(Vec3(animScale));
}

void UI_SeasonButton::ShowNextSeason(bool show) {
    // The panel calls this in each late frame, so the object is touched just when its state
    // changes.
    if (nextSeasonButton && nextSeasonButton->ActiveSelf() != show) nextSeasonButton->SetActive(show);
}

// A press on a side card moves one step, however far away it is: with card 2 current, pressing
// card 4 goes to 3. These steps do nothing while scrolling is locked.
void UI_SeasonButton::BtnSelect() {
    if (comingSoonDisplay) return;
    PNL_SeasonSelect& screen = *PNL_SeasonSelect::Inst;
    if (currentIndex < screen.CurrentDisplayIndex())
        screen.BtnPrev();
    else if (currentIndex > screen.CurrentDisplayIndex())
        screen.BtnNext();
    else if (screen.GetSeasonAtDisplayIndex(currentIndex))
        PanelManager::Instance->SwitchToScreen(PanelID::SeasonSelect, PanelID::SketchbookSelect);
    else
        Log::Error(
            "Unable to process UI_SeasonButton select for display index {0} as no asset could be found",
            currentIndex);
}
