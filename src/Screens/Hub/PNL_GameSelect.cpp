/*
 * Runs the hub around three loosely tied jobs. The quick-play level lives in file-level indices,
 * which the static setters change and ShowQuickPlay turns into the label's number. Badge state is
 * a flag in the save data, set as a screen opens and read back through UpdateSeen. The decorations
 * start still, and OnFrame then wakes them one at a time in shuffled order, at random intervals.
 */
#include "Screens/Hub/PNL_GameSelect.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Collections.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/LevelLaunch.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/LevelChoice/LevelPreviewPopup.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_GameSelect);

namespace {

// The level behind the play button: a season, a sketchbook within it and a level within that,
// counted from 0. They sit outside the panel so that the static setters work while no panel
// exists.
PerRun<int> quickPlaySeasonIndex, quickPlaySketchbookIndex, quickPlayLevelIndex;

const SeasonDefinition& QuickPlaySeason() {
    return *VaskUtils::At(Game::Inst->seasonDefinitions, *quickPlaySeasonIndex);
}

/// Null for a screen without a badge.
const char* SeenKeyOf(PanelID screen) {
    // These strings name flags in players' save data. Renaming one would cut a player off from the
    // value already stored under the old name.
    switch (screen) {
        case PanelID::SeasonSelect: return "LevelSelectUpdateSeen";
        case PanelID::PencilSelect: return "PensUpdateSeen";
        case PanelID::DailyChallenges: return "DailyChallengesUpdateSeen";
        case PanelID::MinigameSelect: return "MinigamesUpdateSeen";
        default: return nullptr;
    }
}

}  // namespace

void PNL_GameSelect::Describe(Schema<PNL_GameSelect>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("anims", &PNL_GameSelect::anims)
        .Field("miniGameAnim", &PNL_GameSelect::miniGameAnim)
        .Field("minAnimInterval", &PNL_GameSelect::minAnimInterval)
        .Field("maxAnimInterval", &PNL_GameSelect::maxAnimInterval)
        .Field("levelPreview", &PNL_GameSelect::levelPreview)
        .Field("quickPlayLabel", &PNL_GameSelect::quickPlayLabel)
        .Operation("ShowStars", &PNL_GameSelect::ShowStars)
        .Operation("BtnOpenCurrentLevel", &PNL_GameSelect::BtnOpenCurrentLevel)
        .Operation("LevelButtonSelected", &PNL_GameSelect::LevelButtonSelected)
        .Operation("ToggleAnims", &PNL_GameSelect::ToggleAnims, Caller::Code);
}

void PNL_GameSelect::OnWake() {
    Inst = this;
    // Connected for whichever screen opens, not just those with a badge; SetUpdateSeen drops the
    // ones that have no key.
    PanelManager::Instance->OnScreenOpening.Connect(*this,
                                                    [](PanelID screen) { SetUpdateSeen(screen, true); });
    ScheduleNextAnim();
    if (Game::Inst) SetQuickPlay();
}

void PNL_GameSelect::OnEnable() {
    BasicPanel::OnEnable();
    // ShowQuickPlay does nothing while the panel is inactive, so a level change made in that time
    // reaches the label here.
    ShowQuickPlay();
}

void PNL_GameSelect::ShowStars() {
    Game::PublishTotalStars();
    PNL_Currency::Inst->starDisplay->SetActive(true);
}

void PNL_GameSelect::SetQuickPlay() {
    *quickPlaySeasonIndex = Game::CurrentSeasonIndex();
    *quickPlaySketchbookIndex = Game::Inst->CurrentSketchbookIndex();
    *quickPlayLevelIndex = Game::Inst->CurrentLevelIndex();
    if (Inst) Inst->ShowQuickPlay();
}

void PNL_GameSelect::IncrementQuickPlay() {
    Game::Inst->IncrementLevelTrackers(*quickPlayLevelIndex, *quickPlaySketchbookIndex,
                                       *quickPlaySeasonIndex);
    if (Inst) Inst->ShowQuickPlay();
}

void PNL_GameSelect::ShowQuickPlay() {
    if (!quickPlayLabel || !IsActiveAndEnabled()) return;
    // Levels are numbered through the season, not within the sketchbook, and from 1. With 20
    // levels in the earlier sketchbooks, level index 4 shows as 20 + 4 + 1 = 25.
    quickPlayLabel->SetSubstituteStrings(QuickPlaySeason().LevelCountBefore(*quickPlaySketchbookIndex) +
                                         *quickPlayLevelIndex + 1);
}

void PNL_GameSelect::BtnOpenCurrentLevel() {
    const int season = *quickPlaySeasonIndex, sketchbook = *quickPlaySketchbookIndex;
    if (VaskUtils::At(QuickPlaySeason().sketchbookDefinitions, sketchbook)->Unlocked) {
        Tandrel::LaunchQuickPlay(PanelID::GameSelect, season, sketchbook, *quickPlayLevelIndex);
        return;
    }
    // The locked sketchbook becomes the game's current one before the switch, so that the carousel
    // has it to show.
    Game::SetCurrentSeasonIndex(season);
    Game::Inst->SetCurrentSketchbookIndex(sketchbook);
    PanelManager::Instance->SwitchToScreen(PanelID::GameSelect, PanelID::SketchbookSelect);
}

bool PNL_GameSelect::UpdateSeen(PanelID screen) {
    // The calendar's badge stands for a reward that waits today, however often the calendar was opened.
    if (screen == PanelID::AdventCalendar)
        return !UI_AdventCalendar::instance || !UI_AdventCalendar::instance->RewardWaiting();
    const char* key = SeenKeyOf(screen);
    // The answer leans towards no badge: a screen without a key or save data that is not valid
    // counts as seen. The validity test has to come before Game::Data() is read.
    return !key || !Game::IsSaveDataValid() || Game::Data().ReadKeyedBool(key);
}

void PNL_GameSelect::SetUpdateSeen(PanelID screen, bool seen) {
    const char* key = SeenKeyOf(screen);
    if (key && Game::IsSaveDataValid()) Game::Data().WriteKeyedBool(key, seen);
}

void PNL_GameSelect::LevelButtonSelected(int levelIndex) { levelPreview->ShowPopup(levelIndex); }

bool PNL_GameSelect::ClosePreview() {
    if (!levelPreview->Owner().IsActive()) return false;
    levelPreview->ClosePopup();
    return true;
}

// Works on the objects that own the animators, whereas StillDecorations and OnFrame switch the
// animators themselves. The two states are independent: a decoration shown again here keeps its
// animator as it was.
void PNL_GameSelect::ToggleAnims(bool on) {
    for (const Handle<Animator>& anim : anims) anim->Owner().SetActive(on);
}

// Disables the animators but leaves their objects visible. OnFrame enables each one when its turn
// comes, and does not disable it afterwards.
void PNL_GameSelect::StillDecorations() {
    for (const Handle<Animator>& anim : anims)
        if (anim != miniGameAnim) anim->SetEnabled(false);
}

void PNL_GameSelect::ScheduleNextAnim() {
    // With the default limits of 1 and 3, a call at 10 seconds sets the next turn between 11 and
    // 13.
    nextAnimTime = Time::Now() + Random::Range(minAnimInterval, maxAnimInterval);
}

void PNL_GameSelect::OnFrame() {
    if (Time::Now() <= nextAnimTime || anims.empty()) return;
    // Works through a shuffled copy to its end before shuffling again, so no entry gets a second
    // turn within a pass. The copy starts out empty with the index at 0, which makes the first
    // turn shuffle too.
    if (animIndex >= shuffledAnims.size()) {
        shuffledAnims = VaskUtils::Shuffled(anims);
        animIndex = 0;
    }
    Animator& anim = *shuffledAnims[animIndex++];
    anim.SetEnabled(true);
    // A decoration hidden by ToggleAnims is not played, yet it has used up its turn and the next
    // interval starts as usual.
    if (anim.IsActiveAndEnabled()) anim.Play("Idle");
    ScheduleNextAnim();
}
