#include "Screens/EndOfRound/EORItemDraw.h"

#include "Engine/Assets/Schema.h"
#include "Game/Game.h"
#include "Screens/ItemDraw/ItemDraw.h"
#include "Screens/Widgets/ScaleProgressDisplay.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

REGISTER_COMPONENT(EORItemDraw);

namespace {

constexpr float secondsBetweenDraws = 1.5f;  // to see the last prize

}  // namespace

void EORItemDraw::Describe(Schema<EORItemDraw>& schema) {
    schema.Inherit<EORDrawPhase>()
        .Field("meter", &EORItemDraw::meter)
        .Field("progressDisplay", &EORItemDraw::progressDisplay)
        .Field("itemProgress", &EORItemDraw::itemProgress)
        .Field("itemDrawnPopup", &EORItemDraw::itemDrawnPopup)
        .Operation("Cheat_AddGiftProgression", &EORItemDraw::Cheat_AddGiftProgression);
}

float EORItemDraw::GetProgressForRoundComplete() {
    return MeterFill::Payable(RemoteSync::LuckyItemDrawEarning());
}

void EORItemDraw::OnWake() {
    EORDrawPhase::OnWake();
    onLuckyDrawProgress.Connect(*progressDisplay,
                                [this](float value) { progressDisplay->SetProgress(value); });
}

void EORItemDraw::Reset() {
    ShowPopup(false);
    EORDrawPhase::Reset();
    meter.hurryDisplay = drew = false;
    onLuckyDrawProgress.Raise(Game::ItemDrawProgress());
}

void EORItemDraw::Show() {
    EORPhase::Show();
    const float from = Game::ItemDrawProgress(), to = from + GetProgressForRoundComplete();
    // Every draw that the payment earns is dealt now, and saved with the meter that it empties.
    rowsOwed.clear();
    givingUnseen.clear();
    for (int draw = 0; draw < static_cast<int>(to); ++draw) rowsOwed.push_back(itemDraw->DealRow());
    RecordOwed();
    Game::SetItemDrawProgress(std::fmod(to, 1.f));
    progressOp = StartRoutine(ProgressLuckyDraw(from, to));
}

Routine EORItemDraw::ProgressLuckyDraw(float from, float to) {
    co_await meter.Run(from, to, &onLuckyDrawProgress, [this] { return DisplayItemsDraw(); });
    // After a draw, the last pick has completed the phase.
    if (!drew) RaiseComplete();
}

Routine EORItemDraw::DisplayItemsDraw() {
    if (drew) co_await Seconds(secondsBetweenDraws);
    if (rowsOwed.empty()) co_return;
    ShowPopup(true);
    // The last row's token may still be in the air: it is handed out while this row is still owed unseen.
    // Then the row is owed once, as the boxes on show, and never both unseen and on show.
    itemDraw->ResetDraw();
    std::vector<ItemDrawOption> row = std::move(rowsOwed.front());
    rowsOwed.pop_front();
    if (!OpenDraw(std::move(row))) co_return ShowPopup(false);
    drew = true;
    PNL_EOR::SetProgressionVisible(false);
    co_await Until([this] { return !itemDraw->IsInteractable(); });
}

std::vector<AssetRef<Tandrel::RewardBase>> EORItemDraw::UnseenOwed() const {
    std::vector<AssetRef<Tandrel::RewardBase>> owed = givingUnseen;
    for (const std::vector<ItemDrawOption>& row : rowsOwed)
        std::ranges::move(itemDraw->PicksOf(row), std::back_inserter(owed));
    return owed;
}

void EORItemDraw::ShowPopup(bool shown) {
    itemProgress->SetActive(!shown);
    itemDrawnPopup->SetActive(shown);
}

void EORItemDraw::Settle() {
    progressOp.Stop();
    EORDrawPhase::Settle();
    while (!rowsOwed.empty()) {
        givingUnseen = itemDraw->PicksOf(rowsOwed.front());
        rowsOwed.pop_front();
        while (!givingUnseen.empty()) {
            const AssetRef<Tandrel::RewardBase> reward = givingUnseen.front();
            givingUnseen.erase(givingUnseen.begin());
            GiveReward(reward);
        }
    }
}

void EORItemDraw::HurryPhase() {
    if (!itemDraw->IsInteractable()) meter.hurryDisplay = true;
}

bool EORItemDraw::CheckIfPopupWillShow() const {
    return Game::ItemDrawProgress() + GetProgressForRoundComplete() >= 1;
}

bool EORItemDraw::TryHidePopup() {
    EORDrawPhase::Settle();
    ShowPopup(false);
    return true;
}

void EORItemDraw::Cheat_AddGiftProgression() { Game::SetItemDrawProgress(0.8f); }
