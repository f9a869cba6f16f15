#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "SideGames/Calendar/AdventData.h"

class AdventReward;
class Image;
class Label;
class Sprite;
namespace Quorvant {
class UILocLabelText;
}

/// One day's card in the calendar: red on even days and green on odd ones.
class AdventCard : public Component {
public:
    static void Describe(Schema<AdventCard>& schema);

    /// A day that has passed is closed whatever `claimed` says. Fails when a picture is missing.
    void Init(const AdventData& data, int position, bool claimed);
    /// Shrinks with its distance, in canvas units, from the middle of the strip.
    void OnPosChanged(float relPosX);

    std::optional<AdventData> currentData;
    bool isRed = false, isCurrentGame = false, isClaimed = false;
    int index = 0;  // in the strip

private:
    void ShowFirstReward(const AdventData& data) const;

    std::vector<AssetRef<Sprite>> gameIcons;  // by game number, from 1
    Handle<Object> redCard, greenCard;
    Handle<Object> redActive, greenActive;        // shown while the day is open
    Handle<Object> redCompleted, greenCompleted;  // shown once it is claimed or past
    // Within those, shown only where the reward is known to have been collected: a day that passed unclaimed
    // is closed, but not ticked off.
    Handle<Object> redCollected, greenCollected;
    Handle<Quorvant::UILocLabelText> redDayTitle, greenDayTitle, redSubtitle, greenSubtitle;
    Handle<Image> redGameIconImage, greenGameIconImage, redMainImage, greenMainImage;
    Handle<AdventReward> rewardIcon, rewardGreenIcon;
    Handle<Label> rewardAmount, rewardGreenAmount;
};

/// A reward's icon on a red or a green ground.
class AdventReward : public Component {
public:
    static void Describe(Schema<AdventReward>& schema);

    /// `icon` is a resource path.
    void Init(std::string_view icon, std::string reward, bool isRed);

    std::string rewardString;

private:
    Handle<Image> rewardIconImage;
    Handle<Object> red, green;
};
