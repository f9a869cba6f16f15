/*
 * Plays out the end of a round: EOR rates the line, books the coins, prize progress and rating,
 * then shows the result. A success goes on to the stars and then the coins, while a failure sets a
 * timer that restarts the level. The sequence runs in routines that EndRound can cut off between
 * steps, which is why the coins are owed up front and settled by ClearCoins either way. A tap sets
 * skipStars, which drops the waits that have not yet begun.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Foundation/Utilities/Collections.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/Game.h"
#include "Platform/Log.h"
#include "Screens/Widgets/CoinPayout.h"
#include "Services/RemoteSync.h"
#include "SideGames/DrawIn/DrawInDefinition.h"
#include "SideGames/DrawIn/PNL_DrawIn.h"

namespace {

constexpr std::string_view cheering = "UI_EOR_Cheering";
constexpr int starsForCheering = 3;
constexpr float cheeringSeconds = 1;

}  // namespace

void PNL_DrawIn::HideResult() {
    eorFinished = false;
    mainEorContainer->SetActive(false);
    for (const Handle<Object>& star : starFillAnims) star->SetActive(false);
    for (const Handle<Object>& text : textPopups) text->SetActive(false);
    for (const Handle<Object>& effect : eorPfx) effect->SetActive(false);
}

Routine PNL_DrawIn::EOR() {
    const DrawIn& game = *DrawIn::Inst;
    const DrawIn::Rating rating = GetCurrentRating();
    ratingIndex = static_cast<int>(rating);
    const bool success = DrawIn::IsSuccess(rating);
    // Read before SetStarRating can replace it, since the coins, the prize progress and the next
    // button all depend on the earlier best.
    const int best = game.CurrentStarRating();
    Log::Info("PNL_DrawIn: {} ({})", success ? "success" : "failure", NameOf(rating));

    ShowPrizeBar();
    // Owed before the rating is saved, so that one save holds both and no kill can keep the one alone.
    coinsEarned =
        success ? std::max(0, game.coinsPerStar[ratingIndex] - VaskUtils::At(game.coinsPerStar, best)) : 0;
    // If Good is worth 20 and Perfect 50, a Perfect after a Good owes 30, and a repeat of that
    // Perfect owes 0.
    coinPayout->Owe(coinsEarned);
    // Only a level's first success counts towards the prize, and it is written before
    // SetStarRating so that the same save carries it.
    if (success && best == 0) DrawIn::SetPrizeProgress(SaturatingAdd(DrawIn::PrizeProgress(), 1));
    game.SetStarRating(ratingIndex);
    currentDrawing->SetRatingState(rating, /*isMenu=*/false);
    playerLine->SetEnabled(false);

    mainEorContainer->SetActive(true);
    nextButton->SetActive(success || best > 0);
    starContainer->SetActive(success);
    failContainer->SetActive(!success);
    textPopups[ratingIndex]->SetActive(true);

    if (success) {
        Audio::Play("Player_Goal_Get");
        Audio::Play("UI_Goal_Get");
        Audio::Stop("Music_Splash_Lp");
        eorPfx[ratingIndex - 1]->SetActive(true);
        coinsEarnedText->Owner().Parent()->SetActive(coinsEarned > 0);
        coinsEarnedText->SetText(fmt::format("+{}", coinsEarned));
        co_await ShowStars();
        co_await ShowCoins(coinsEarned);
    } else {
        restartIe = TobrelUtils::WaitToExecute(*this, failRestartDelay, [this] { BtnRestart(); });
    }
    eorFinished = true;
}

void PNL_DrawIn::ShowPrizeBar() {
    // The max keeps a reward setting of zero from dividing by zero.
    prizeSlider->SetValue(static_cast<float>(DrawIn::PrizeProgress()) /
                          std::max(RemoteSync::DrawInRewardLevels(), 1));
    currentPrizeLevelText->SetText(std::to_string(SaturatingAdd(DrawIn::PrizeLevel(), 1)));
    nextPrizeLevelText->SetText(std::to_string(SaturatingAdd(DrawIn::PrizeLevel(), 2)));
}

Routine PNL_DrawIn::ShowStars() {
    if (!skipStars) co_await Seconds(starShowDelay);
    for (int starsShown = 1; starsShown <= ratingIndex; ++starsShown) {
        starFillAnims[starsShown - 1]->SetActive(true);
        Audio::Play(fmt::format("UI_EOR_Stars_Seq_0{}", starsShown));
        if (starsShown == starsForCheering) {
            Audio::Play(cheering);
            // The timer is given to the game object and not to this panel, so the cheer is still
            // stopped if EndRound ends the panel's routines meanwhile.
            TobrelUtils::WaitToExecute(*Tandrel::Game::Inst, cheeringSeconds, [] { Audio::Stop(cheering); });
        }
        if (!skipStars) co_await Seconds(starShowInterval);
    }
}

Routine PNL_DrawIn::ShowCoins(int coins) {
    const CoinPayout& payout = *coinPayout;
    // With 47 coins, 5 to a flyout and at most 8 flyouts, 8 are sent with 5 each and ClearCoins
    // credits the remaining 7. Too few coins for one flyout give a count of 0, so the division in
    // the loop is not reached.
    const int count =
        payout.flyoutPerCoins > 0 ? std::min(coins / payout.flyoutPerCoins, payout.maxFlyoutCoins) : 0;
    for (int i = 0; i < count; ++i) {
        coinPayout->SendOwed(coins / count, /*instant=*/skipStars);
        if (!skipStars) co_await Seconds(payout.flyoutInterval);
    }
    if (!skipStars) co_await Seconds(payout.flyoutFlyDuration);
    ClearCoins();
}

void PNL_DrawIn::ClearCoins() { coinPayout->Settle(); }
