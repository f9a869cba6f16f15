#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

class Sprite;
enum class LocIDs : int;

namespace Tandrel {

/// How a reward is shown.
struct RewardInfo {
    static void Describe(Schema<RewardInfo>& schema);
    std::string ToString() const;

    LocIDs title{}, description{};
    std::string value;
    AssetRef<Sprite> sprite;
};

/// Something that a draw can grant. In content, `type` names the subclass.
class RewardBase : public Asset {
public:
    static void Describe(Schema<RewardBase>& schema);

    virtual std::string ToString() const { return AssetName(); }
    /// Whether it still has something to give.
    virtual bool CanGiveReward() const { return true; }
    /// The info worked out from what it would give now. Fails for a class that works none out.
    virtual RewardInfo GenerateRewardInfo() const;
    /// Grants it, and answers whether that gave anything.
    virtual bool ApplyReward() const = 0;

    /// The reward, `self`, with whatever it leaves to chance decided now. Most leave nothing.
    virtual AssetRef<RewardBase> Resolved(const AssetRef<RewardBase>& self) const { return self; }
    /// A line that `FromRecord` turns back into the reward at a later start: its resource path, unless it was
    /// made by code. Empty when there is no way back.
    virtual std::string Record() const;
    /// Fails for a line that names no reward.
    static AssetRef<RewardBase> FromRecord(const std::string& record);

    /// What the displays show.
    RewardInfo Info() const { return overrideScriptedInfo ? overrideRewardInfo : GenerateRewardInfo(); }
    void ApplyRewardUI() const { ApplyReward(); }

protected:
    /// `Info()` is `overrideRewardInfo`, whatever the reward would give.
    bool overrideScriptedInfo = true;
    RewardInfo overrideRewardInfo;
};

}  // namespace Tandrel
