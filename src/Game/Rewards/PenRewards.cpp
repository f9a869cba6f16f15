/*
 * Implements two rewards that hand out pencils: one gives the first pencil of a list that is not
 * yet owned, the other gives all missing pencils of a group. Both fall back on substitute rewards
 * when pencils are already owned, provided the matching flag is set. Whether a reward can give,
 * what it shows and what it grants are worked out separately from the current ownership, so a
 * change to one of these has to be carried over to the others.
 */
#include "Game/Rewards/PenRewards.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Services/Reporting/AnalyticsManager.h"

namespace Tandrel {
namespace {

// List order decides, and null entries are passed over. Null means that nothing is left to give.
const Pencil* FirstNotOwned(const std::vector<Template<Pencil>>& pencils) {
    for (const Template<Pencil>& pencil : pencils)
        if (pencil && !pencil->Purchased()) return &*pencil;
    return nullptr;
}

bool CanGive(const RewardBase* reward) { return reward && reward->CanGiveReward(); }

}  // namespace

REGISTER_ASSET(PenReward);
REGISTER_ASSET(PenGroupReward);

void PenReward::Describe(Schema<PenReward>& schema) {
    schema.Inherit<RewardBase>()
        .Field("options", &PenReward::options)
        .Field("descriptionID", &PenReward::descriptionID)
        .Field("giveOtherRewardIfUnlocked", &PenReward::giveOtherRewardIfUnlocked)
        .Field("backupReward", &PenReward::backupReward);
}

std::string PenReward::ToString() const {
    return fmt::format("{0} (Possible Pens: {1})", AssetName(), options.size());
}

bool PenReward::CanGiveReward() const { return FirstNotOwned(options) || CanGive(Backup()); }

RewardInfo PenReward::GenerateRewardInfo() const {
    // This is the same search as in ApplyReward, so the pencil shown is the one granted as long as
    // ownership does not change in between.
    if (const Pencil* pencil = FirstNotOwned(options))
        return {.title = pencil->nameId, .description = descriptionID, .sprite = pencil->menuSprite};
    return Backup() ? Backup()->Info() : overrideRewardInfo;
}

bool PenReward::ApplyReward() const {
    const Pencil* pencil = FirstNotOwned(options);
    // The backup is granted only when every option is owned, and without one the answer is false.
    if (!pencil) return Backup() && Backup()->ApplyReward();
    pencil->SetPurchased(true);
    pencil->SetUnlocked(true);
    return true;
}

void PenGroupReward::Describe(Schema<PenGroupReward>& schema) {
    schema.Inherit<RewardBase>()
        .Field("penRewardGroup", &PenGroupReward::penRewardGroup)
        .Field("substituteRewardIfAlreadyPurchased", &PenGroupReward::substituteRewardIfAlreadyPurchased)
        .Field("individualSubstituteReward", &PenGroupReward::individualSubstituteReward)
        .Field("substituteRewardIfAllPurchased", &PenGroupReward::substituteRewardIfAllPurchased)
        .Field("completeSubstituteReward", &PenGroupReward::completeSubstituteReward);
}

std::string PenGroupReward::ToString() const {
    return fmt::format("{0} (Pens In Group: {1})", AssetName(), penRewardGroup.size());
}

bool PenGroupReward::CanGiveReward() const {
    return FirstNotOwned(penRewardGroup) || CanGive(IndividualSubstitute()) || CanGive(CompleteSubstitute());
}

RewardInfo PenGroupReward::GenerateRewardInfo() const {
    // The complete substitute takes precedence, as it does in ApplyReward.
    const RewardBase* substitute = CompleteSubstitute() ? CompleteSubstitute() : IndividualSubstitute();
    return substitute && !FirstNotOwned(penRewardGroup) ? substitute->Info() : overrideRewardInfo;
}

bool PenGroupReward::ApplyReward() const {
    std::size_t alreadyOwned = 0;
    bool granted = false;
    for (const Template<Pencil>& pencil : penRewardGroup) {
        if (!pencil) continue;
        if (pencil->Purchased()) {
            // Counted before anything is granted for this entry, so pencils granted in this call
            // do not earn a substitute.
            ++alreadyOwned;
            continue;
        }
        // The profile entry is changed directly, which lets one save after the loop cover the
        // whole group.
        PenData& record = Game::Data().GetPenData(pencil->nameId);
        record.unlocked = record.purchased = granted = true;
        if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnPenUnlock("purchase", record, *pencil);
    }
    if (granted) Game::Data().Save();

    // The complete substitute replaces the individual ones instead of adding to them. An empty
    // group also gets here, since 0 equals 0.
    if (alreadyOwned == penRewardGroup.size() && CompleteSubstitute())
        return CompleteSubstitute()->ApplyReward();
    if (const RewardBase* substitute = IndividualSubstitute()) {
        // The substitute is granted once per owned pencil: a group of three with two owned gives
        // one pencil and two substitutes. The first substitute that gives nothing ends the loop.
        for (std::size_t i = 0; i < alreadyOwned; ++i)
            if (!substitute->ApplyReward()) return false;
    }
    return granted;
}

}  // namespace Tandrel
