/*
 * Turns a level's newly earned stars into meter progress, and each whole unit of progress into an
 * unlocked pencil. `Show` first books everything in the game data through `PayUpTo`, then starts a
 * routine that plays it back: the meter runs, and each fill presents the front of `pensToOffer`
 * and waits for the player. The display can thus be cut short without touching what was granted.
 * The pencil to come is kept in the profile under one key, which `NextLuckyPen` reads and refills.
 */
#include "Screens/EndOfRound/EORLuckyPen.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Log.h"
#include "Screens/Pencils/PenScribble.h"
#include "Screens/Pencils/PencilPrice.h"
#include "Screens/Widgets/ScaleProgressDisplay.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

REGISTER_COMPONENT(EORLuckyPen);

namespace {

constexpr std::string_view nextPenKey = "NextLuckyPenDraw";

/// What the level just won has yet to pay into the meter.
float RoundPayment() {
    // Stars already paid for are subtracted. With 1 star paid and 3 now held, the difference is
    // two additional-star amounts; the minimum cancels out, as it was paid with the first star.
    const Tandrel::SaveLevelData& level = PNL_EOR::CurrentLevelData();
    return MeterFill::Payable(EORLuckyPen::GetProgressForStars(level.rating) -
                              EORLuckyPen::GetProgressForStars(level.luckyPenAwardedLevel));
}

}  // namespace

void EORLuckyPen::Describe(Schema<EORLuckyPen>& schema) {
    schema.Inherit<EORPhase>()
        .Field("meter", &EORLuckyPen::meter)
        .Field("progressDisplay", &EORLuckyPen::progressDisplay)
        .Field("previewPenDisplay", &EORLuckyPen::previewPenDisplay)
        .Field("luckyOfferingContainer", &EORLuckyPen::luckyOfferingContainer)
        .Field("disableOnOffer", &EORLuckyPen::disableOnOffer)
        .Field("offerPenNameDisplay", &EORLuckyPen::offerPenNameDisplay)
        .Field("offerPenPriceDisplay", &EORLuckyPen::offerPenPriceDisplay)
        .Field("scribble", &EORLuckyPen::scribble)
        .Operation("Cheat_AddPenProgression", &EORLuckyPen::Cheat_AddPenProgression);
}

Template<Pencil> EORLuckyPen::NextLuckyPen() {
    if (Game::PencilLookup().empty()) {
        Log::Error("Unable to retrieve NextLuckyPen value, Game.PencilLookup is null");
        return {};
    }
    const std::vector<Template<Pencil>> pool = GetLuckyPenPool();
    const int remembered = Game::Data().ReadKeyedInt(nextPenKey);
    for (const Template<Pencil>& pen : pool)
        if (static_cast<int>(pen->nameId) == remembered) return pen;

    Template<Pencil> drawn;
    const auto weight = [](const Template<Pencil>& pen) {
        return Game::GetClassData(*pen).luckyPenWeighting;
    };
    if (!TobrelUtils::GetWeightedItem(pool, weight, drawn))
        Log::Warning(
            "Unable to identify a lucky pen to be used next, weighted draw was unable to find an item");
    // Storing the pick makes later calls return the same pencil, so the one previewed beside the
    // meter is the one that the next fill unlocks. A failed draw stores 0.
    SetNextLuckyPen(drawn);
    return drawn;
}

void EORLuckyPen::SetNextLuckyPen(const Template<Pencil>& pen) {
    Game::Data().WriteKeyedInt(nextPenKey, pen ? static_cast<int>(pen->nameId) : 0);
}

std::vector<Template<Pencil>> EORLuckyPen::GetLuckyPenPool() {
    if (Game::PencilLookup().empty())
        Log::Error("Unable to create lucky pen selection pool, Lookup collection on Game was null");
    std::vector<Template<Pencil>> locked, unbought;
    // One pass fills both lists, and a pencil may stand in both. The unbought ones count only when
    // no eligible pencil is locked, so offers go on until all of those are bought.
    for (const auto& [id, pen] : Game::PencilLookup()) {
        if (!pen->isLuckyPenEligible) continue;
        if (!pen->Unlocked()) locked.push_back(pen);
        if (!pen->Purchased()) unbought.push_back(pen);
    }
    return locked.empty() ? unbought : locked;
}

float EORLuckyPen::GetProgressForStars(int stars) {
    // Without this, no stars would still earn the minimum less one star's amount. For example, a
    // minimum of 0.2 and 0.1 per further star make 3 stars worth 0.2 + 0.1 * 2 = 0.4.
    if (stars < 1) return 0;
    return RemoteSync::LuckyPenMinimumEarning() + RemoteSync::LuckyPenAdditionalPerStar() * (stars - 1);
}

void EORLuckyPen::OnWake() {
    EORPhase::OnWake();
    onLuckyPenProgress.Connect(*progressDisplay,
                               [this](float value) { progressDisplay->SetProgress(value); });
}

void EORLuckyPen::Reset() {
    // The old routine is stopped before its queue is cleared, because `OfferNextPen` pops the
    // front after its wait.
    TryHidePopup();
    meter.hurryDisplay = false;
    pensToOffer.clear();
    onLuckyPenProgress.Raise(Game::LuckyPenProgress());
    PNL_EOR::SetProgressionVisible(false);
}

void EORLuckyPen::Show() {
    EORPhase::Show();
    // Both ends are taken before `PayUpTo`, which marks the stars as paid and wraps the stored
    // progress. The routine needs the unwrapped range to know how often the bar fills.
    const float from = Game::LuckyPenProgress(), to = from + RoundPayment();
    PayUpTo(to);
    PreviewPenUnlock();
    progressOp = StartRoutine(ProgressLuckyPen(from, to));
}

void EORLuckyPen::PayUpTo(float total) {
    Tandrel::SaveLevelData& level = PNL_EOR::CurrentLevelData();
    // The maximum keeps the mark from falling, so a lower rating cannot make the same stars
    // payable again.
    level.luckyPenAwardedLevel = std::max(level.luckyPenAwardedLevel, level.rating);
    // A total of 2.3 unlocks two pencils and leaves 0.3. When no pencil can be found, the meter is
    // held at exactly 1.
    for (; total >= 1; --total) {
        const Template<Pencil> pen = NextLuckyPen();
        if (!pen) {
            Log::Error("Ran out of free pens to offer the player");
            total = 1;
            break;
        }
        Game::Data().GetPenData(pen->nameId).unlocked = true;
        // In the unbought pool an unlocked pencil can still be found, and if it stayed remembered
        // the next pass would return it again.
        SetNextLuckyPen(nullptr);
        pensToOffer.push_back(pen);
    }
    // The pen to come is drawn now, so that it is saved with the ones that it follows.
    NextLuckyPen();
    Game::SetLuckyPenProgress(total);
}

Routine EORLuckyPen::ProgressLuckyPen(float from, float to) {
    co_await meter.Run(from, to, &onLuckyPenProgress, [this] { return OfferNextPen(); });
    // It stays full when the pencils have run out.
    onLuckyPenProgress.Raise(Game::LuckyPenProgress());
    PNL_EOR::SetProgressionVisible(true);
    // Cleared before completion is raised, so that `DoesNeedNextButton` no longer claims the
    // button for this phase.
    progressOp = {};
    RaiseComplete();
}

Routine EORLuckyPen::OfferNextPen() {
    // The bar can fill once more than there are pencils, when `PayUpTo` ran out of them; that fill
    // passes without an offer.
    if (pensToOffer.empty()) co_return;
    Audio::Play("UI_Goal_Get");
    PNL_EOR::SetProgressionVisible(true);
    co_await OfferRewardedPen(pensToOffer.front());
    PNL_EOR::SetProgressionVisible(false);
    // The pencil leaves the queue before the preview is refreshed, since the preview prefers the
    // front and would show the same one again.
    pensToOffer.pop_front();
    PreviewPenUnlock();
}

Routine EORLuckyPen::OfferRewardedPen(Template<Pencil> offered) {
    SetOfferingDisplayObjectsState(true);
    SetupPreviewPen(offered);
    // This starts the wait below, which ends when `DoesNeedNextButton` or `TryHidePopup` sets
    // `Declined`.
    selectedAdOption = RewardAdOption::Deciding;
    co_await Until([this] { return !AwaitingUserInput(); });
    ClosePreviewPen();
    SetOfferingDisplayObjectsState(false);
}

void EORLuckyPen::SetupPreviewPen(const Template<Pencil>& pen) {
    offerPenNameDisplay->SetCSVLineNo(pen->nameId);
    offerPenPriceDisplay->SetText(PriceText(*pen));
    scribble->Play(pen);
}

void EORLuckyPen::ClosePreviewPen() { scribble->Stop(); }

void EORLuckyPen::SetOfferingDisplayObjectsState(bool offering) {
    luckyOfferingContainer->SetActive(offering);
    SetDisplayOnOfferState(!offering);
}

void EORLuckyPen::SetDisplayOnOfferState(bool shown) {
    for (const Handle<Object>& object : disableOnOffer) object->SetActive(shown);
}

void EORLuckyPen::PreviewPenUnlock() {
    const Template<Pencil> pen = pensToOffer.empty() ? NextLuckyPen() : pensToOffer.front();
    if (previewPenDisplay && pen)
        previewPenDisplay->SetSprite(pen->luckyPenPreview ? pen->luckyPenPreview
                                                          : pen->spriteRenderer->sprite);
}

bool EORLuckyPen::DoesNeedNextButton() {
    if (!progressOp) return false;
    // Hurrying comes before the answer is set: during an offer `HurryPhase` then sees it waiting
    // and leaves the meter alone. In the other order, one press would both end the offer and rush
    // the rest.
    HurryPhase();
    selectedAdOption = RewardAdOption::Declined;
    return true;
}

void EORLuckyPen::HurryPhase() {
    if (!AwaitingUserInput()) meter.hurryDisplay = true;
}

// Answers for a payment not yet made: 0.8 stored and 0.3 to pay give 1.1, hence true. Once `Show`
// has paid, the stored value is already the remainder, 0.1.
bool EORLuckyPen::CheckIfPopupWillShow() const { return Game::LuckyPenProgress() + RoundPayment() >= 1; }

bool EORLuckyPen::TryHidePopup() {
    // Stopped first, so that the routine cannot resume on the `Declined` below and move to the
    // next offer.
    progressOp.Stop();
    selectedAdOption = RewardAdOption::Declined;
    ClosePreviewPen();
    SetOfferingDisplayObjectsState(false);
    return true;
}

void EORLuckyPen::Hide() {
    EORPhase::Hide();
    TryHidePopup();
}

void EORLuckyPen::Cheat_AddPenProgression() { Game::SetLuckyPenProgress(0.95f); }
