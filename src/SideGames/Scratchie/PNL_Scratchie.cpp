/*
 * Runs one scratch card from deal to payout. Init deals the card and gives its picture to the
 * mask, which starts the clock with the first stroke and, once everything is found or time is up,
 * fades and starts CompleteCr here. The payout records the winnings as owed, then credits them in
 * portions as flyouts land; Settle credits the rest on closing, pausing or quitting.
 * CurrentScratchie marks a card in play: Init does nothing while it is set, and closing or
 * settling does nothing once it is null.
 */
#include "SideGames/Scratchie/PNL_Scratchie.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Foundation/Visuals/ViewportBars.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/Widgets/Flyout.h"
#include "SideGames/Scratchie/ScratchieDefinition.h"
#include "SideGames/Scratchie/ScratchieMask.h"
#include "SideGames/Scratchie/ScratchieObjectSpawner.h"
#include "SideGames/Scratchie/UI_ScratchieObject.h"
#include "SideGames/Scratchie/UI_ScratchieReward.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_Scratchie);

namespace {

constexpr float markerLift = 140;  // canvas units above the character's middle

void HideHintCounter() {
    if (const Handle<PNL_Currency> bar = PNL_Currency::Inst; bar && bar->hintDisplay)
        bar->hintDisplay->SetActive(false);
}

}  // namespace

void PNL_Scratchie::RewardDefinition::Describe(Schema<RewardDefinition>& schema) {
    schema.Field("probability", &RewardDefinition::probability)
        .Field("type", &RewardDefinition::type)
        .Field("quantity", &RewardDefinition::quantity);
}

void PNL_Scratchie::Describe(Schema<PNL_Scratchie>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("scratchieDefinitions", &PNL_Scratchie::scratchieDefinitions)
        .Field("rewardDefinitions", &PNL_Scratchie::rewardDefinitions)
        .Field("mask", &PNL_Scratchie::mask)
        .Field("scratchieHolder", &PNL_Scratchie::scratchieHolder)
        .Field("revealPfx", &PNL_Scratchie::revealPfx)
        .Field("invitation", &PNL_Scratchie::invitation)
        .Field("nextButton", &PNL_Scratchie::nextButton)
        .Field("collectButton", &PNL_Scratchie::collectButton)
        .Field("rewardsFoundText", &PNL_Scratchie::rewardsFoundText)
        .Field("timerText", &PNL_Scratchie::timerText)
        .Field("timerObject", &PNL_Scratchie::timerObject)
        .Field("timerDial", &PNL_Scratchie::timerDial)
        .Field("timerDialSpeed", &PNL_Scratchie::timerDialSpeed)
        .Field("timeLimit", &PNL_Scratchie::timeLimit)
        .Field("numObjectsToSpawn", &PNL_Scratchie::numObjectsToSpawn)
        .Field("spriteRevealPixelThreshold", &PNL_Scratchie::spriteRevealPixelThreshold)
        .Field("textureSizeMultiplier", &PNL_Scratchie::textureSizeMultiplier)
        .Field("spriteAlphaThreshold", &PNL_Scratchie::spriteAlphaThreshold)
        .Field("scratchRadius", &PNL_Scratchie::scratchRadius)
        .Field("minVertDistance", &PNL_Scratchie::minVertDistance)
        .Field("scratchieRewardPrefab", &PNL_Scratchie::scratchieRewardPrefab)
        .Field("flyoutPrefabs", &PNL_Scratchie::flyoutPrefabs)
        .Field("rewardDisplayParent", &PNL_Scratchie::rewardDisplayParent)
        .Field("flyoutPerCoins", &PNL_Scratchie::flyoutPerCoins)
        .Field("flyoutFlyDuration", &PNL_Scratchie::flyoutFlyDuration)
        .Field("flyoutIntervals", &PNL_Scratchie::flyoutIntervals)
        .Field("flyoutMinStrayY", &PNL_Scratchie::flyoutMinStrayY)
        .Field("flyoutMaxStrayY", &PNL_Scratchie::flyoutMaxStrayY)
        .Operation("Init", &PNL_Scratchie::Init)
        .Operation("BtnNextLevel", &PNL_Scratchie::BtnNextLevel);
}

void PNL_Scratchie::OnEnable() {
    BasicPanel::OnEnable();
    HideHintCounter();
}

void PNL_Scratchie::OnDisable() {
    BasicPanel::OnDisable();
    HideHintCounter();
}

// A call while a card is up returns at once and leaves its debts alone. Otherwise playedOut must
// be cleared here, since closing a card leaves it set.
void PNL_Scratchie::Init() {
    if (CurrentScratchie) return;
    coinsOwed = hintsOwed = 0;
    playedOut = false;
    ViewportBars::Inst->UpdateBarColors(Color::Clear());

    CurrentScratchie = Pooling::Spawn(VaskUtils::GetRandom(scratchieDefinitions), scratchieHolder);
    mask->Init(CurrentScratchie->scratchImage);
    // Hints are unlimited, and so no prize.
    const auto isPrize = [](const RewardDefinition& reward) { return reward.type != RewardType::Hints; };
    // The card hands out one reward for each character, in this order, so the number of prizes
    // also limits the characters: with numObjectsToSpawn at 4 and 3 prizes listed, at most 3 are
    // hidden.
    CurrentScratchie->Init(numObjectsToSpawn, VaskUtils::WeightedShuffled(rewardDefinitions, isPrize));

    timeLeft = static_cast<float>(timeLimit);
    timerText->SetText(std::to_string(timeLimit));
    *timerRunning = false;
    timerObject->SetActive(false);
    nextButton->SetActive(false);
    collectButton->SetActive(false);
}

Handle<Object> PNL_Scratchie::PayoutButton() const {
    return PNL_EOR::Inst && !PNL_EOR::Inst->LeavesForNextLevel() ? collectButton : nextButton;
}

void PNL_Scratchie::OnFrame() {
    if (!CurrentScratchie) return;
    rewardsFoundText->SetText(
        fmt::format("{}/{}", CurrentScratchie->NumRevealed(), CurrentScratchie->CurrentSpawners().size()));
    invitation->SetActive(!*timerRunning);
    // Completing the mask stops the clock, so the time does not run on during the fade and the
    // payout.
    if (*timerRunning && !mask->Completed()) RunTimer();
    // Between the first scratch and the payout, leaving would throw away what has been found.
    if (Input::BackPressed() && (invitation->ActiveSelf() || PayoutButton()->ActiveSelf())) BtnNextLevel();
}

void PNL_Scratchie::RunTimer() {
    timerObject->SetActive(true);
    timeLeft -= Time::Delta();
    // Rounds up for display: 9.6 shows 10 and 0.4 shows 1, while 0 appears only when the time is
    // up.
    timerText->SetText(std::to_string(timeLeft > 0 ? static_cast<int>(timeLeft) + 1 : 0));
    timerDial->SetLocalAngle(timerDial->LocalAngle() - timerDialSpeed * Time::Delta());
    if (timeLeft <= 0) mask->Complete();
}

// Runs on this panel, not on the mask, so that BtnNextLevel can cut it short with StopAllRoutines.
// Nothing is lost then: the winnings are recorded as owed, the card is marked as played and the
// profile is saved, all before the first wait.
Routine PNL_Scratchie::CompleteCr() {
    timerObject->SetActive(false);
    Audio::Stop("UI_EOR_Cheering");
    if (!CurrentScratchie) co_return;

    std::vector<Handle<ScratchieObjectSpawner>> found, missed;
    for (const auto& spot : CurrentScratchie->CurrentSpawners())
        (spot->SpawnInstance()->IsRevealed() ? found : missed).push_back(spot);

    // What was found is the player's from now on, whatever ends the payout, and the card has been played.
    for (const auto& spot : found) AddRewardToTotal(spot->SpawnInstance()->Reward());
    PlayOut();
    Game::Data().Save();
    PayoutButton()->SetActive(true);

    for (const auto& spot : found) {
        const Handle<UI_ScratchieReward> marker = SpawnMarker(spot);
        co_await DoFlyouts(spot->SpawnInstance()->Reward(), VaskUtils::At(marker->typeObjects, 0));
        co_await Seconds(flyoutFlyDuration);
        marker->Owner().SetActive(false);
    }
    for (const auto& spot : missed) SpawnMarker(spot);
    BtnNextLevel();
}

// Keeps two tallies in step: this panel's count of what is still to be credited, and the debt
// noted through Game. A quantity of zero or less adds to neither.
void PNL_Scratchie::AddRewardToTotal(const RewardDefinition& reward) {
    if (reward.quantity <= 0) return;
    if (reward.type == RewardType::Coins) {
        coinsOwed = SaturatingAdd(coinsOwed, reward.quantity);
        Game::OweCoins(reward.quantity);
    } else {
        hintsOwed = SaturatingAdd(hintsOwed, reward.quantity);
        Game::OweHints(reward.quantity);
    }
}

Handle<UI_ScratchieReward> PNL_Scratchie::SpawnMarker(Handle<ScratchieObjectSpawner> spawner) {
    const UI_ScratchieObject& character = *spawner->SpawnInstance();
    const auto marker = Pooling::Spawn(scratchieRewardPrefab, rewardDisplayParent);
    rewardInstances.push_back(marker);
    // Half the size plus the lift, in the character's own space: a character of 200 by 100 gets
    // the point (100, 50 + 140) = (100, 190), which is then turned into a world position.
    const Vec2 above = VaskUtils::AddY(character.Get<UiRect>()->Size() * 0.5f, markerLift);
    marker->Owner().SetPosition(character.Owner().ToWorld(Vec3(above, 0)));
    marker->Init(spawner, character.IsRevealed());
    return marker;
}

// Takes the reward by value because a coroutine's reference parameter could outlive what it refers
// to. The division drops the remainder: 55 coins at 10 a flyout send 5 flyouts, and the last 5
// coins wait for Settle.
Routine PNL_Scratchie::DoFlyouts(RewardDefinition reward, Handle<Object> origin) {
    const int each = reward.type == RewardType::Coins ? flyoutPerCoins : 1;
    const int count = each > 0 ? reward.quantity / each : 0;
    for (int i = 0; i < count; ++i) {
        CoinFlyout(reward, *origin);
        co_await Seconds(flyoutIntervals[static_cast<size_t>(reward.type)]);
    }
}

void PNL_Scratchie::CoinFlyout(const RewardDefinition& reward, const Object& origin) {
    const Handle<PNL_Currency> bar = PNL_Currency::Inst;
    // With the bar hidden there is nothing to fly to. No credit is made here, so this share stays
    // owed until Settle.
    if (!bar->Owner().IsActive()) return;
    const bool isCoin = reward.type == RewardType::Coins;
    const Vec3 start = origin.Position();
    const float stray = Random::Range(flyoutMinStrayY, flyoutMaxStrayY);

    const auto flyer =
        Pooling::Spawn(flyoutPrefabs[static_cast<size_t>(reward.type)], bar->flyoutContainer, start);
    flyoutInstances.push_back(flyer);
    // Credits on landing, but no more than is still owed: after Settle has zeroed the count, min
    // gives 0 and a late landing asks for nothing. The flyer leaves the list first, so that
    // RecycleAll does not take back one that has landed.
    const auto land = [this, flyer, isCoin] {
        std::erase(flyoutInstances, flyer);
        // A pause settles early, and the rest of the flight is then only for show.
        if (isCoin)
            coinsOwed -= Game::PayOwedCoins(std::min(coinsOwed, flyoutPerCoins));
        else
            hintsOwed -= Game::PayOwedHints(std::min(hintsOwed, 1));
        Audio::Play("UI_Coin_CountUp");
    };
    // With a positive stray, a start above zero bends down and any other bends up, which keeps the
    // path towards the middle height.
    Flyout{.duration = flyoutFlyDuration}.FlyVia(
        flyer, VaskUtils::AddY(start, start.y > 0 ? -stray : stray),
        [icon = isCoin ? bar->coinIcon : bar->hintIcon] { return icon->Position(); }, land);
}

void PNL_Scratchie::OnPauseChanged(bool paused) {
    // A paused game may be ended without further notice.
    if (paused) Settle();
}

// Each count is zeroed as it is handed over, so a second call, such as a quit after a pause, asks
// for nothing more.
void PNL_Scratchie::Settle() {
    if (!CurrentScratchie) return;
    Game::PayOwedCoins(std::exchange(coinsOwed, 0));
    Game::PayOwedHints(std::exchange(hintsOwed, 0));
}

// CompleteCr and BtnNextLevel both come here, and the flag lets only the first call for a card
// take it off the debt.
void PNL_Scratchie::PlayOut() {
    if (!std::exchange(playedOut, true)) Game::TakeScratchCardOwed();
}

// The routines stop first, so that no payout goes on behind a closed card. Settle and the spawner
// count need CurrentScratchie, so it is cleared after them. A second press finds it null and
// returns, which keeps AfterScratchCard to one call a card.
void PNL_Scratchie::BtnNextLevel() {
    if (!CurrentScratchie) return;
    StopAllRoutines();
    RecycleAll(rewardInstances);
    RecycleAll(flyoutInstances);
    PlayOut();
    Game::Data().Save();
    Settle();
    rewardsFoundText->SetText(fmt::format("0/{}", CurrentScratchie->CurrentSpawners().size()));
    timerObject->SetActive(false);
    std::exchange(CurrentScratchie, nullptr)->Recycle();

    PNL_EOR::Inst->AfterScratchCard();
}
