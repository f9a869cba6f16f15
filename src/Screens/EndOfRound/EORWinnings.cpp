/*
 * Books the round's coins and jackpot stars and shows them being paid. PrepareWinnings books both
 * when the win is recorded, and PayWinnings, at the end of the stars phase, only sends off the
 * coins owed and moves the bar to the count already stored. The count lives in the profile and is
 * read and written through JackpotStars and SetJackpotStars, while coinPayout holds the coins not
 * yet credited.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/EndOfRound/EORStarsEarned.h"
#include "Screens/Widgets/CoinPayout.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

namespace {

constexpr std::string_view jackpotStarsKey = "JackpotStars";
constexpr float barFillSeconds = 0.4f;

float JackpotFraction() {
    const int required = RemoteSync::JackpotStarsRequired();
    // A requirement of zero or less counts as a full bar, which also avoids dividing by zero. The
    // cast keeps the fraction: 15 of 50 gives 0.3, where integers would give 0.
    return required > 0 ? static_cast<float>(PNL_EOR::JackpotStars()) / required : 1;
}

}  // namespace

// A profile may hold a count from a bound that has changed since, or from no bound at all: it is read, and
// kept, within what the jackpot now takes.
int PNL_EOR::JackpotStars() {
    // The inner maximum keeps the upper bound from falling below 0, because std::clamp is
    // undefined when its bounds are reversed.
    return std::clamp(Game::Data().ReadKeyedInt(jackpotStarsKey), 0,
                      std::max(RemoteSync::JackpotStarsRequired(), 0));
}

void PNL_EOR::SetJackpotStars(int stars) {
    Game::Data().WriteKeyedInt(jackpotStarsKey,
                               std::clamp(stars, 0, std::max(RemoteSync::JackpotStarsRequired(), 0)));
}

void PNL_EOR::PrepareWinnings() {
    // Set before the new stars are added, so that PayWinnings has a distance to fill. With 10 of
    // 50 stars and 3 earned, the bar waits at 0.2 and later runs to 0.26.
    jackpotSlider->SetValue(JackpotFraction());
    SetJackpotOffered(false);
    // Adds only what has not been counted yet: if 2 stars were shown and the total is now 3, one
    // is added. The coins below work the same way.
    SetJackpotStars(SaturatingAdd(JackpotStars(), roundEarnedStars - starsShown));
    starsShown = roundEarnedStars;

    coinsEarnedText->SetText(fmt::format("+{}", coinsEarned));
    coinPayout->Owe(coinsEarned - coinsShown);
    coinsShown = coinsEarned;
}

void PNL_EOR::PayWinnings() {
    coinPayout->PayOut();
    // The start is fixed once, but the target is read at each step, so a count that changes during
    // the fill is followed.
    const auto fill = [this, from = jackpotSlider->Value()](float t) {
        jackpotSlider->SetValue(Lerp(from, JackpotFraction(), t));
    };
    StartRoutine(VaskUtils::TimerLoop(barFillSeconds, fill, [this] {
        if (active && JackpotStars() >= RemoteSync::JackpotStarsRequired()) ShowJackpotBar();
    }));
}

void PNL_EOR::CoinFlyout(int value) {
    coinPayout->CoinFlyout(value, /*instant=*/skipStars && !coinsMultiplied);
}

void PNL_EOR::ClearCoins() { coinPayout->Settle(); }

void PNL_EOR::AddExtraCoins(int coins) {
    coinsEarnedText->SetText(fmt::format("+{}", SaturatingAdd(coinsEarned, coins)));
    coinsMultiplied = true;
    coinPayout->Owe(coins);
    // Calculated after Owe, so the new coins are among the unpaid ones: 500 in the profile and 120
    // unpaid give a target of 620.
    targetCoins = SaturatingAdd(Game::TotalCoins(), coinPayout->Unpaid());
    if (active)
        coinPayout->PayOut();
    else
        ClearCoins();
}

void PNL_EOR::ShowJackpotBar() {
    Audio::Play("UI_Jackpot_Available");
    SetJackpotOffered(true);
    VaskUtils::PlayWhenEnabled(jackpotButtonAnim, "On", *this);
}

void PNL_EOR::SetJackpotOffered(bool offered) {
    jackpotButtonAnim->Owner().SetActive(offered);
    for (const Handle<Object>& effect : jackpotFx) effect->SetActive(offered);
}

void PNL_EOR::ResetJackpot() {
    // The count is cleared first because ShowJackpotStars reads it back for its text.
    SetJackpotStars(0);
    jackpotSlider->SetValue(0);
    SetJackpotOffered(false);
    if (const auto stars = starsEarnedPhase.As<EORStarsEarned>()) stars->ShowJackpotStars();
}

void PNL_EOR::BtnJackpot() {
    PanelManager& panels = *PanelManager::Instance;
    // The order matters: CheckPopups may open the rating prompt, so it is asked only while the
    // round is active.
    if (!active || CheckPopups() || panels.IsScreenEnabled(PanelID::Jackpot)) return;
    if (coinsEarned == 0) return panels.popupController->PopupOrQueue(PopupIDs::NoCoins);
    panels.EnableScreen(PanelID::Jackpot);
    ToggleAnims(false);
}
