/*
 * Sets up the end of a round, shows its win animation and takes the player out of it. PrepareEor
 * has to come first: it finds the level's save record, books the winnings and saves, and StartEor
 * then hands over to the phases. Each way out ends the round and passes an Exit to Leave, which
 * either opens an owed scratch card or calls Depart directly; the card's closing arrives at Depart
 * too. The active flag, set by PrepareEor and cleared by EndRound, decides whether the buttons
 * respond.
 */
#include "Screens/EndOfRound/PNL_EOR.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Overlays/AnimatedReveal.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Game/Game.h"
#include "Game/Rewards/RewardBase.h"
#include "Game/SagaMap/LevelStanding.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "Platform/Log.h"
#include "Screens/EndOfRound/EORPhase.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/Hub/PNL_Popups.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/Widgets/CoinPayout.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_EOR);

namespace {

constexpr std::string_view menuMusic = "Music_Menu_Lp";

}  // namespace

void PNL_EOR::AutoProgressSetting::Describe(Schema<AutoProgressSetting>& schema) {
    schema.Field("phase", &AutoProgressSetting::phase)
        .Field("moveOnAfterSeconds", &AutoProgressSetting::moveOnAfterSeconds);
}

void PNL_EOR::Describe(Schema<PNL_EOR>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("levelNumtext", &PNL_EOR::levelNumtext)
        .Field("eorBgImages", &PNL_EOR::eorBgImages)
        .Field("eorTitleImage", &PNL_EOR::eorTitleImage)
        .Field("jackpotBg", &PNL_EOR::jackpotBg)
        .Field("animHolder", &PNL_EOR::animHolder)
        .Field("animPlaceHolder", &PNL_EOR::animPlaceHolder)
        .Field("eorCharacters", &PNL_EOR::eorCharacters)
        .Field("nextButton", &PNL_EOR::nextButton)
        .Field("tapToContinueButton", &PNL_EOR::tapToContinueButton)
        .Field("noThanksButton", &PNL_EOR::noThanksButton)
        .Field("closeCurrentPopupButton", &PNL_EOR::closeCurrentPopupButton)
        .Field("endFlowPopup", &PNL_EOR::endFlowPopup)
        .Field("retryButton", &PNL_EOR::retryButton)
        .Field("progressionRevealDelay", &PNL_EOR::progressionRevealDelay)
        .Field("progressionContainer", &PNL_EOR::progressionContainer)
        .Field("navigationContainer", &PNL_EOR::navigationContainer)
        .Field("titleContainer", &PNL_EOR::titleContainer)
        .Field("luckyTicketsPhase", &PNL_EOR::luckyTicketsPhase)
        .Field("starsEarnedPhase", &PNL_EOR::starsEarnedPhase)
        .Field("luckyPenPhase", &PNL_EOR::luckyPenPhase)
        .Field("levelRewardsPhase", &PNL_EOR::levelRewardsPhase)
        .Field("autoProgressionSettings", &PNL_EOR::autoProgressionSettings)
        .Field("afterLuckyRound", &PNL_EOR::afterLuckyRound)
        .Field("coinsEarnedText", &PNL_EOR::coinsEarnedText)
        .Field("coinPayout", &PNL_EOR::coinPayout)
        .Field("jackpotButtonAnim", &PNL_EOR::jackpotButtonAnim)
        .Field("jackpotSlider", &PNL_EOR::jackpotSlider)
        .Field("jackpotFx", &PNL_EOR::jackpotFx)
        .Field("jackpotCharReenableDelay", &PNL_EOR::jackpotCharReenableDelay)
        .Operation("SpawnWinAnim", &PNL_EOR::SpawnWinAnim)
        .Operation("StartEor", &PNL_EOR::StartEor)
        .Operation("ShowJackpotBar", &PNL_EOR::ShowJackpotBar, Caller::Code)
        .Operation("BtnNextLevel", &PNL_EOR::BtnNextLevel)
        .Operation("BtnHideCurrentPopup", &PNL_EOR::BtnHideCurrentPopup)
        .Operation("HurrayCurrentPhase", &PNL_EOR::HurrayCurrentPhase)
        .Operation("BtnRetry", &PNL_EOR::BtnRetry)
        .Operation("BtnBack", &PNL_EOR::BtnBack)
        .Operation("BtnHome", &PNL_EOR::BtnHome)
        .Operation("BtnPencils", &PNL_EOR::BtnPencils)
        .Operation("BtnJackpot", &PNL_EOR::BtnJackpot);
}

// The static accessors go through this pointer. Most of them check it, but Covered uses
// PanelManager instead and CurrentLevelData fails without it.
void PNL_EOR::OnWake() { Inst = this; }

void PNL_EOR::OnEnable() {
    BasicPanel::OnEnable();
    for (EorPhase phase : ValuesOf<EorPhase>()) {
        const Handle<EORPhase> object = PhaseObject(phase);
        // None and Finished have no object, and a slot left unset gives null as well.
        if (!object) continue;
        object->Owner().SetActive(false);
        // Paired with the Disconnect in OnDisable, so that connections do not pile up as the
        // screen is opened again and again.
        object->OnComplete.Connect(*this, [this] { EORPhaseCompletedCallback(); });
    }
}

void PNL_EOR::OnDisable() {
    BasicPanel::OnDisable();
    // Coins still on their way are credited now, because the screen that shows them landing is
    // going away.
    ClearCoins();
    RemoveWinAnim();
    if (Audio::IsRunning()) {
        LevelAudio::Restore();
        // Without a level this is the way to the hub, which goes on with the same music.
        if (Game::CurrentLevelSegment) Audio::Stop(menuMusic);
    }
    // Also stops a delayed reveal, which would otherwise be left pending after the screen has
    // closed.
    SetProgressionVisible(false);
    for (EorPhase phase : ValuesOf<EorPhase>()) {
        const Handle<EORPhase> object = PhaseObject(phase);
        if (!object) continue;
        object->OnComplete.Disconnect(*this);
        // Only phases that were switched on are wound up; the others have nothing to complete or
        // hide.
        if (!object->Owner().ActiveSelf()) continue;
        object->PhaseComplete();
        object->Hide();
        object->Owner().SetActive(false);
    }
    phasesToHide.clear();
}

Tandrel::SaveLevelData& PNL_EOR::CurrentLevelData() {
    // The pointer is not cleared when a round ends, so the record can still be read afterwards,
    // until the next PrepareEor replaces it.
    if (!Inst || !Inst->currentLevelData) Fail("No level has been won yet");
    return *Inst->currentLevelData;
}

bool PNL_EOR::Covered() {
    // PencilSelect and Jackpot are opened by this screen's own buttons. MoveOnAfter and MeterFill
    // wait until this returns false before they go on.
    for (PanelID screen : {PanelID::PencilSelect, PanelID::Jackpot, PanelID::Scratchie})
        if (PanelManager::Instance->IsScreenEnabled(screen)) return true;
    return false;
}

bool PNL_EOR::TitleBarVisible() { return Inst && Inst->titleContainer && Inst->titleContainer->IsVisible(); }

void PNL_EOR::SetTitleBarVisible(bool visible) {
    if (Inst && Inst->titleContainer) Inst->titleContainer->SetIsVisible(visible);
}

void PNL_EOR::PrepareEor(int stars, int coins, bool reset) {
    currentLevelData = Game::Inst->GetLevelData();
    if (!currentLevelData) Fail("The level that was won has no save record");

    // From here on the buttons and the phase callback respond. The phases themselves start only
    // with StartEor.
    active = true;
    // Without a reset the two counters keep what was shown before, and PrepareWinnings books only
    // the difference.
    if (reset) coinsShown = starsShown = 0;
    skipStars = coinsMultiplied = popupShownThisRound = hasHurried = currentPhaseCompleted = false;
    // Dropped without a PhaseComplete call, so the first ShowPhase of the new round does not
    // complete a phase of the previous one.
    currentPhaseObj = nullptr;
    currentPhase = EorPhase::None;
    roundEarnedStars = stars;
    coinsEarned = coins;
    currentLevelData->RaiseRating(stars);

    DressForLevel();
    // Reads the stars and coins stored above and changes the profile, so it belongs after those
    // assignments and before the save at the end.
    PrepareWinnings();
    retryButton->SetActive(false);
    SetTitleBarVisible(false);
    if (navigationContainer) navigationContainer->Owner().SetActive(false);
    PanelManager::Instance->DisableScreen(PanelID::Currency);
    // The bar came up with this screen, but has no place in the win animation.
    PanelManager::Instance->TurnOffScreenImmediately(PanelID::Nav);
    // The rating, the jackpot's stars and the coins owed for them reach the file together, so that the game's
    // end at any later moment can neither lose the coins nor pay them again on a replay.
    Game::Data().Save();
}

void PNL_EOR::DressForLevel() {
    const Template<CharacterArt> skin = Game::CurrentLevelSegment->CharacterArt();
    for (const Handle<Image>& image : eorBgImages) image->SetTint(skin->eorBgColor);
    if (eorTitleImage) eorTitleImage->SetTint(skin->eorTitleColor);
    jackpotBg->SetTint(skin->eorJackpotColor);

    // A daily challenge gets a text without a level number, because the number comes from the
    // current level index.
    if (Game::IsInDailyChallenge())
        levelNumtext->SetCSVLineNo(LocIDs::ChallengeLevelComplete);
    else
        levelNumtext->SetCSVLineNo(LocIDs::LevelComplete, LevelNumber(Game::Inst->CurrentLevelIndex()));
}

void PNL_EOR::SpawnWinAnim() {
    // Clears whatever an earlier call left, so that repeated calls do not stack win animations or
    // leave the placeholder under one.
    RemoveWinAnim();
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    // Without a level, or with a level that has no win animation, the placeholder is shown if
    // there is one, and no win sound is played.
    if (Game::Inst && level && level->LevelWinAnim()) {
        currentWinAnim = Pooling::Spawn(level->LevelWinAnim(), animHolder);
        Audio::Play(level->CharacterArt()->winAudioId);
    } else if (animPlaceHolder) {
        animPlaceHolder->SetActive(true);
    }
}

void PNL_EOR::RemoveWinAnim() {
    RecycleAndForget(currentWinAnim);
    if (animPlaceHolder) animPlaceHolder->SetActive(false);
    Audio::Stop("UI_EOR_Cheering");
}

void PNL_EOR::StartEor() {
    // Comes before the active check, so the animation is taken down even if the round has already
    // been left.
    RemoveWinAnim();
    if (!active) return;
    Audio::Play(menuMusic);
    ShowPhase(EorPhase::LuckyTickets);
    PanelManager::Instance->EnableScreen(PanelID::Nav);
    PanelManager::Instance->DisableScreen(PanelID::Currency);
}

void PNL_EOR::ToggleAnims(bool) {
    for (const Handle<Object>& character : eorCharacters) character->SetActive(false);
}

void PNL_EOR::AwardDrawReward(const AssetRef<Tandrel::RewardBase>& reward) {
    // An empty reference is accepted: it logs an empty name and applies nothing.
    Log::Info("Applying Reward: {}", reward ? reward->ToString() : "");
    if (reward) reward->ApplyReward();
}

bool PNL_EOR::CheckPopups() {
    // The tests run from left to right, and the prompt is held back if it has had its turn this
    // round, if the level index is still below the configured level, or if it was shown before.
    // With a configured level of 10, index 9 gives no prompt and index 10 can.
    if (popupShownThisRound || Game::Inst->OverallLevelIndex() < RemoteSync::RateMeLevel() ||
        PNL_Popups::RateMeShown())
        return false;
    PanelManager::Instance->popupController->popupPanel.As<PNL_Popups>()->ShowRateMe();
    // Both flags are set: this one keeps the prompt from being shown again, and
    // popupShownThisRound stops further checks in the same round.
    PNL_Popups::SetRateMeShown(true);
    popupShownThisRound = true;
    return true;
}

void PNL_EOR::EndRound() {
    // Cleared first, because a completion raised while the phases settle would otherwise reveal
    // the button or schedule another step.
    active = false;
    for (EorPhase phase : ValuesOf<EorPhase>())
        if (const Handle<EORPhase> object = PhaseObject(phase)) object->Settle();
    // Credits the outstanding coins before the save, so that the file holds the full total.
    ClearCoins();
    Game::Data().Save();
    Game::Inst->UpdateStarSystem();
}

// Reached from BtnNextLevel once Finished is shown. It does not ask for the rating prompt itself,
// since Depart does that for this exit.
void PNL_EOR::CloseOutEOR_CR() {
    EndRound();
    Leave(Exit::NextLevel);
}

void PNL_EOR::BtnRetry() {
    if (!active || CheckPopups()) return;
    EndRound();
    // While this is set and no jackpot coins have been added, CoinFlyout asks for an instant
    // payout. The next PrepareEor clears it.
    skipStars = true;
    Leave(Exit::Replay);
}

void PNL_EOR::BtnBack() {
    if (!active || CheckPopups()) return;
    // Read before LeaveRound, which leaves the daily challenge and would make the question come
    // out false.
    const bool wasChallenge = Game::IsInDailyChallenge();
    LeaveRound();
    Leave(wasChallenge ? Exit::DailyChallenges : Exit::LevelGrid);
}

void PNL_EOR::BtnHome() {
    if (!active || CheckPopups()) return;
    LeaveRound();
    Leave(Exit::Home);
}

void PNL_EOR::Leave(Exit way) {
    // A card that was paid for is played before the player goes anywhere, and goes where they chose.
    exit = way;
    // Needs a listener as well as a card: this screen is closed first, and if nothing opened the
    // card, nothing would call AfterScratchCard to carry on.
    if (Game::ScratchCardsOwed() > 0 && !afterLuckyRound.Bindings().empty()) {
        PanelManager::Instance->DisableScreen(PanelID::EOR);
        return afterLuckyRound.Invoke();
    }
    Depart(PanelID::EOR);
}

// Picks up the exit that Leave stored, with the card's screen as the one to switch from.
void PNL_EOR::AfterScratchCard() { Depart(PanelID::Scratchie); }

void PNL_EOR::Depart(PanelID from) {
    PanelManager& panels = *PanelManager::Instance;
    // Reading the exit also resets it to NextLevel, so a card that closes later with no round
    // behind it goes on to the next level and does not repeat an old choice.
    switch (std::exchange(exit, Exit::NextLevel)) {
        // The result of CheckPopups is not used here: the move to the next level goes ahead even
        // if the prompt has opened.
        case Exit::NextLevel:
            // A card has had the round's turn for the rating prompt.
            if (from == PanelID::EOR) CheckPopups();
            panels.SwitchToScreen(from, PanelID::HUD);
            Audio::Stop(menuMusic);
            return Game::Inst->SegmentTransition(/*progress=*/true, /*skipTransition=*/false, /*eor=*/true);
        case Exit::Replay:
            panels.SwitchToScreen(from, PanelID::HUD);
            // Passes false for progress, which is what sets a replay apart from moving on.
            return Game::Inst->SegmentTransition(/*progress=*/false, /*skipTransition=*/false, /*eor=*/true);
        case Exit::LevelGrid:
            panels.SwitchToScreen(from, PanelID::LevelSelect);
            return RemoveCurrentLevel(/*showStars=*/true);
        case Exit::DailyChallenges:
            panels.SwitchToScreen(from, PanelID::DailyChallenges);
            return RemoveCurrentLevel(/*showStars=*/false);
        case Exit::Home:
            PNL_Currency::ReturnToMenus(from, PanelID::GameSelect, /*showStars=*/true);
            return RemoveCurrentLevel(/*showStars=*/true);
    }
}

void PNL_EOR::LeaveRound() {
    // Back in the campaign the rating prompt may be due, but this round has had its turn.
    popupShownThisRound = true;
    // Tested before anything changes, since a challenge is left while an ordinary round advances
    // quick play.
    if (Game::IsInDailyChallenge())
        Game::Inst->LeaveDailyChallenge();
    else
        PNL_GameSelect::IncrementQuickPlay();
    // Comes last, so that the save in EndRound is made after the challenge has been left or quick
    // play has advanced.
    EndRound();
}

void PNL_EOR::BtnPencils() {
    if (!active || CheckPopups()) return;
    PanelManager::Instance->EnableScreen(PanelID::PencilSelect);
    ToggleAnims(false);
}

void PNL_EOR::RemoveCurrentLevel(bool showStars) {
    // If the prompt opens, the level stays and the stars are not touched. On the ways out through
    // LeaveRound this cannot happen, because that has already set popupShownThisRound.
    if (CheckPopups()) return;
    Game::Inst->RemoveCurrentLevel();
    PNL_Currency::Inst->starDisplay->SetActive(showStars);
}
