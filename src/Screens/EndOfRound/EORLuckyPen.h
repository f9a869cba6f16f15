#pragma once

#include <deque>

#include "Engine/Assets/Template.h"
#include "Screens/EndOfRound/EORPhase.h"
#include "Screens/EndOfRound/MeterFill.h"

class PenScribble;
class Pencil;
class ScaleProgressDisplay;

/// Pays a level's new stars into the lucky-pen meter. Each time that fills, a pencil is unlocked and shown
/// off.
class EORLuckyPen : public EORPhase {
public:
    /// An offer waits, or the player has moved on from it.
    enum class RewardAdOption { Deciding = -1, Declined };
    using LuckyPenProgressEvt = Signal<float>;

    static void Describe(Schema<EORLuckyPen>& schema);

    /// The pencil that the meter leads to: drawn by rarity from the pool, and remembered for as long as it is
    /// in the pool. Empty when none is left.
    static Template<Pencil> NextLuckyPen();
    /// Reaches the file with the next save. After an empty one, the next is drawn afresh.
    static void SetNextLuckyPen(const Template<Pencil>& pen);
    /// The eligible pencils that are still locked, or else those that have yet to be bought.
    static std::vector<Template<Pencil>> GetLuckyPenPool();
    /// The share of the meter that a level with that many stars has paid in all.
    static float GetProgressForStars(int stars);

    void Reset() override;
    void Show() override;
    void Hide() override;
    void Settle() override { TryHidePopup(); }
    void HurryPhase() override;
    /// While the meter runs, the button ends an offer or else hurries.
    bool DoesNeedNextButton() override;
    bool CheckIfPopupWillShow() const override;
    bool TryHidePopup() override;
    /// For testing: all but fills the meter.
    void Cheat_AddPenProgression();

    /// What the bar shows, from 0 to 1.
    LuckyPenProgressEvt onLuckyPenProgress;

private:
    void OnWake() override;

    /// Saves the meter's new value, and unlocks a pencil for each whole number up to it.
    void PayUpTo(float total);
    Routine ProgressLuckyPen(float from, float to);
    Routine OfferNextPen();
    Routine OfferRewardedPen(Template<Pencil> offered);
    void PreviewPenUnlock();
    void SetupPreviewPen(const Template<Pencil>& pen);
    void ClosePreviewPen();
    void SetOfferingDisplayObjectsState(bool offering);
    /// Shows or hides what has to make way for an offer.
    void SetDisplayOnOfferState(bool shown);
    bool AwaitingUserInput() const { return selectedAdOption == RewardAdOption::Deciding; }

    MeterFill meter;
    Handle<ScaleProgressDisplay> progressDisplay;
    Handle<Image> previewPenDisplay;  // beside the meter
    Handle<Object> luckyOfferingContainer;
    std::vector<Handle<Object>> disableOnOffer;
    Handle<Quorvant::UILocLabelText> offerPenNameDisplay;
    Handle<Label> offerPenPriceDisplay;
    Handle<PenScribble> scribble;

    std::deque<Template<Pencil>> pensToOffer;  // unlocked by this payment and not yet shown
    RewardAdOption selectedAdOption = RewardAdOption::Declined;
    RoutineHandle progressOp;
};
