#pragma once

#include "Screens/EndOfRound/EORPhase.h"
#include "Screens/ItemDraw/Deal.h"

class ItemDraw;

/// Base of the phases in which the player picks boxes. A draw that has been earned is never lost: when the
/// round is left first, the remaining picks are made for the player. What those picks would give is kept in
/// the profile as owed, and a start after a sudden end gives it.
class EORDrawPhase : public EORPhase {
public:
    static void Describe(Schema<EORDrawPhase>& schema);

    void Reset() override;
    void Settle() override;

protected:
    void OnWake() override;
    void RaiseComplete() override;
    /// Deals, or shows a row dealt beforehand, and accepts picks. False when there is no box to pick. What
    /// the row owes reaches the file with the next save.
    bool OpenDraw();
    bool OpenDraw(std::vector<ItemDrawOption> row);
    /// Writes to the profile what the phase still owes: the rewards of the boxes that `Settle` would give.
    void RecordOwed();
    /// Records what remains owed, gives the reward and saves.
    void GiveReward(const AssetRef<Tandrel::RewardBase>& reward);
    /// The name under which its rewards are owed (`Game::SetRewardsOwed`).
    virtual std::string_view OwedName() const = 0;
    /// What it owes besides the row on show.
    virtual std::vector<AssetRef<Tandrel::RewardBase>> UnseenOwed() const { return {}; }

    Handle<ItemDraw> itemDraw;

private:
    void OnDisable() override;
    void OnQuit() override { Settle(); }

    void ItemRevealedCallback();
    void ItemDrawFinishedCallback();

    bool playSequenceAudio = false;  // a numbered cue for each opened box
    int pickedElements = 1;          // the number of the next cue
};

/// The draw that the lucky tickets pay for, which deals as soon as it is shown.
class EORChalkDraw : public EORDrawPhase {
public:
    static void Describe(Schema<EORChalkDraw>& schema);

    void Show() override;

private:
    std::string_view OwedName() const override { return "LuckyTickets"; }
};
