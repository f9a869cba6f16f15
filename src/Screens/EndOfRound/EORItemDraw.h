#pragma once

#include <deque>

#include "Screens/EndOfRound/EORDrawPhase.h"
#include "Screens/EndOfRound/MeterFill.h"

class ScaleProgressDisplay;

/// Pays a level's first win into the gift meter. Each time that fills, a draw opens.
class EORItemDraw : public EORDrawPhase {
public:
    using ItemDrawProgressEvt = Signal<float>;

    static void Describe(Schema<EORItemDraw>& schema);

    /// The share of the meter that one round pays.
    static float GetProgressForRoundComplete();

    void Reset() override;
    void Show() override;
    void Settle() override;
    void HurryPhase() override;
    bool CheckIfPopupWillShow() const override;
    bool TryHidePopup() override;
    /// For testing: brings the meter close to full.
    void Cheat_AddGiftProgression();

    /// What the bar shows, from 0 to 1.
    ItemDrawProgressEvt onLuckyDrawProgress;

private:
    void OnWake() override;

    Routine ProgressLuckyDraw(float from, float to);
    Routine DisplayItemsDraw();
    void ShowPopup(bool shown);

    MeterFill meter;
    Handle<ScaleProgressDisplay> progressDisplay;
    Handle<Object> itemProgress, itemDrawnPopup;

    std::string_view OwedName() const override { return "LevelRewards"; }
    std::vector<AssetRef<Tandrel::RewardBase>> UnseenOwed() const override;

    std::deque<std::vector<ItemDrawOption>> rowsOwed;         // earned by this payment and not yet shown
    std::vector<AssetRef<Tandrel::RewardBase>> givingUnseen;  // of a row being handed out unseen
    bool drew = false;
    RoutineHandle progressOp;
};
