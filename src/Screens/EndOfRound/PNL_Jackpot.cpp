/*
 * Draws a weighted random prize, sets the wheel to it and books the winnings. Opening the panel
 * runs Spin, which records the extra coins as owed and saves; ShowSpin must then be called before
 * BtnSpin accepts a further spin. Closing or quitting goes through CollectPrize, which turns the
 * debt into coins. The two halves meet in currentMulti: a new spin overwrites it, so prizes
 * replace one another and do not add up.
 */
#include "Screens/EndOfRound/PNL_Jackpot.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/UI/Label.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Services/Adverts/AdManager.h"

REGISTER_COMPONENT(PNL_Jackpot);

namespace {

/// What the multiplier adds to the round's coins.
int ExtraCoins(const PNL_Jackpot::MultiplierSpec& prize) {
    // The product is cut to whole coins before the round's own are taken off: 15 coins at 1.5 give
    // 22.5, then 22, so 7 extra. A multiplier of 1 gives 0.
    const int coins = PNL_EOR::CoinsEarned();
    return SaturatingAdd(-coins, static_cast<std::int64_t>(prize.multiplier * coins));
}

}  // namespace

void PNL_Jackpot::MultiplierSpec::Describe(Schema<MultiplierSpec>& schema) {
    schema.Field("multiplier", &MultiplierSpec::multiplier)
        .Field("probability", &MultiplierSpec::probability)
        .Field("wheelRotations", &MultiplierSpec::wheelRotations);
}

void PNL_Jackpot::Describe(Schema<PNL_Jackpot>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("multipliers", &PNL_Jackpot::multipliers)
        .Field("anim", &PNL_Jackpot::anim)
        .Field("spinTransform", &PNL_Jackpot::spinTransform)
        .Field("coinsCollectedText", &PNL_Jackpot::coinsCollectedText)
        .Field("coinsWonText", &PNL_Jackpot::coinsWonText)
        .Field("characterAnim", &PNL_Jackpot::characterAnim)
        .Operation("BtnSpin", &PNL_Jackpot::BtnSpin)
        .Operation("ShowSpin", &PNL_Jackpot::ShowSpin)
        .Operation("BtnClose", &PNL_Jackpot::BtnClose);
}

void PNL_Jackpot::OnWake() { Inst = this; }

void PNL_Jackpot::OnEnable() {
    BasicPanel::OnEnable();
    coinsCollectedText->SetText(std::to_string(PNL_EOR::CoinsEarned()));
    // A working copy, because BtnSpin may remove a prize from it and the next opening needs the
    // full list again.
    currentMultis = multipliers;
    Spin();
}

void PNL_Jackpot::OnDisable() {
    BasicPanel::OnDisable();
    CollectPrize();
}

void PNL_Jackpot::OnQuit() {
    CollectPrize();
    PNL_EOR::Inst->ClearCoins();
}

void PNL_Jackpot::Spin() {
    spun = false;
    currentMulti = VaskUtils::GetWeightedRandomItem(currentMultis);
    const float currentRot = VaskUtils::GetRandom(currentMulti->wheelRotations);
    // The animation turns the wheel's parent by whole turns, so the wheel slows down onto this angle.
    spinTransform->SetLocalAngle(currentRot);
    coinsWonText->SetText(fmt::format("{}", currentMulti->multiplier * PNL_EOR::CoinsEarned()));
    // The prize is the player's from now on, in the same save that spends the jackpot's stars.
    Tandrel::Game::SetJackpotCoinsOwed(ExtraCoins(*currentMulti));
    PNL_EOR::Inst->ResetJackpot();
    Tandrel::Game::Data().Save();
    anim->SetTrigger("Spin");
    characterAnim->Play("Anticipation");
}

void PNL_Jackpot::BtnSpin(bool respin) {
    if (!spun) return;
    // The sizes match until the first removal, so at most one prize is dropped per opening, and a
    // wheel with a single prize keeps it.
    if (respin && currentMultis.size() == multipliers.size() && currentMultis.size() > 1)
        currentMultis.erase(currentMultis.begin());
    AdManager::Instance->ShowRewardedAd(respin ? "JackpotRespin" : "Jackpot", [] {
        // The panel may have closed by the time this runs, with its prize already paid; a spin
        // then would book a new one on a closed panel.
        if (PanelManager::Instance->IsScreenShown(PanelID::Jackpot)) Inst->Spin();
    });
}

void PNL_Jackpot::ShowSpin() {
    characterAnim->Play("Excited");
    spun = true;
}

void PNL_Jackpot::BtnClose() {
    PanelManager::Instance->DisableScreen(PanelID::Jackpot);
    // Started on the Game object, since this panel has just been disabled.
    Tandrel::Game::Inst->StartRoutine(
        VaskUtils::Delay(PNL_EOR::Inst->jackpotCharReenableDelay, [] { PNL_EOR::Inst->ToggleAnims(true); }));
}

void PNL_Jackpot::CollectPrize() {
    // Emptying currentMulti first makes the payment happen once: if OnQuit and OnDisable both run,
    // the second finds nothing and returns.
    const std::optional<MultiplierSpec> prize = std::exchange(currentMulti, std::nullopt);
    if (!prize) return;
    Tandrel::Game::SetJackpotCoinsOwed(0);
    PNL_EOR::Inst->AddExtraCoins(ExtraCoins(*prize));
    Tandrel::Game::Data().Save();
}
