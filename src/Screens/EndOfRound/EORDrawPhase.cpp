/*
 * Runs a row of boxes and keeps the profile's record of owed rewards in step with it. `OpenDraw`
 * shows the row, records its debt and opens it to picks; the draw's signals then come back here to
 * record, give and save, and its finished signal completes the phase. `Settle` closes the row to
 * the player and leaves the remaining picks to the draw.
 */
#include "Screens/EndOfRound/EORDrawPhase.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/ItemDraw/ItemDraw.h"

using Tandrel::Game;

REGISTER_COMPONENT(EORChalkDraw);

void EORDrawPhase::Describe(Schema<EORDrawPhase>& schema) {
    schema.Inherit<EORPhase>()
        .Field("itemDraw", &EORDrawPhase::itemDraw)
        .Field("playSequenceAudio", &EORDrawPhase::playSequenceAudio);
}

void EORDrawPhase::OnWake() {
    EORPhase::OnWake();
    itemDraw->onItemRevealed.Connect(*this, [this] { ItemRevealedCallback(); });
    itemDraw->onSelectionFinished.Connect(*this, [this] { ItemDrawFinishedCallback(); });
    itemDraw->onApplyReward.Connect(*this, [this](const auto& reward) { GiveReward(reward); });
    // A pick changes which boxes the player is owed.
    itemDraw->onItemSelected.Connect(*this, [this] {
        RecordOwed();
        Game::Data().Save();
    });
}

void EORDrawPhase::OnDisable() {
    // The remaining picks have to be made before the draw that holds them is reset.
    Settle();
    itemDraw->ResetDraw();
}

void EORDrawPhase::Reset() {
    pickedElements = 1;
    itemDraw->ResetDraw();
    itemDraw->SetIsInteractable(false);
    PNL_EOR::SetProgressionVisible(false);
}

bool EORDrawPhase::OpenDraw() { return OpenDraw(itemDraw->DealRow()); }

bool EORDrawPhase::OpenDraw(std::vector<ItemDrawOption> row) {
    itemDraw->ShowRow(std::move(row));
    RecordOwed();
    // Without a box on show or a draw left there is nothing to wait for, and the false result lets
    // `EORChalkDraw::Show` complete the phase itself.
    itemDraw->SetIsInteractable(!itemDraw->ActiveContainers().empty() && itemDraw->RemainingDraws() > 0);
    return itemDraw->IsInteractable();
}

void EORDrawPhase::Settle() {
    itemDraw->SetIsInteractable(false);
    itemDraw->PickForPlayer();
}

void EORDrawPhase::RecordOwed() {
    std::vector<AssetRef<Tandrel::RewardBase>> owed = itemDraw->OwedRewards();
    std::ranges::move(UnseenOwed(), std::back_inserter(owed));
    Game::SetRewardsOwed(OwedName(), owed);
}

void EORDrawPhase::GiveReward(const AssetRef<Tandrel::RewardBase>& reward) {
    // The debt is brought up to date before the award, so that a save from here on does not hold
    // the reward as both given and owed.
    RecordOwed();
    PNL_EOR::Inst->AwardDrawReward(reward);
    Game::Data().Save();
}

void EORDrawPhase::RaiseComplete() {
    EORPhase::RaiseComplete();
    itemDraw->SetRemainingContainerCallToActionState(ItemDrawContainer::CallToActionState::Disabled);
}

void EORDrawPhase::ItemRevealedCallback() {
    // The first cue is UI_EOR_Stars_Seq_01 and the second 02; `Reset` and the end of a draw both
    // return the number to 1.
    if (playSequenceAudio) Audio::Play(fmt::format("UI_EOR_Stars_Seq_0{}", pickedElements++));
}

void EORDrawPhase::ItemDrawFinishedCallback() {
    itemDraw->SetIsInteractable(false);
    pickedElements = 1;
    PNL_EOR::SetProgressionVisible(true);
    RaiseComplete();
}

void EORChalkDraw::Describe(Schema<EORChalkDraw>& schema) { schema.Inherit<EORDrawPhase>(); }

void EORChalkDraw::Show() {
    EORPhase::Show();
    if (!OpenDraw()) RaiseComplete();
}
