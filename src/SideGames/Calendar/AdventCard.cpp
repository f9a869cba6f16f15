#include "SideGames/Calendar/AdventCard.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Platform/Host.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"

REGISTER_COMPONENT(AdventCard);
REGISTER_COMPONENT(AdventReward);

namespace {

constexpr float smallestScale = 0.7f;
constexpr float shrinkDistance = 300;  // canvas units

void Show(Image& image, const AssetRef<Sprite>& sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void AdventCard::Look::Describe(Schema<Look>& schema) {
    schema.Field("card", &Look::card)
        .Field("active", &Look::active)
        .Field("completed", &Look::completed)
        .Field("dayTitle", &Look::dayTitle)
        .Field("subtitle", &Look::subtitle)
        .Field("gameIconImage", &Look::gameIconImage)
        .Field("mainImage", &Look::mainImage)
        .Field("rewardIcon", &Look::rewardIcon)
        .Field("rewardAmount", &Look::rewardAmount);
}

void AdventCard::Describe(Schema<AdventCard>& schema) {
    schema.Field("gameIcons", &AdventCard::gameIcons)
        .Field("red", &AdventCard::red)
        .Field("green", &AdventCard::green);
}

void AdventCard::Init(const AdventData& data, int position, bool claimed) {
    const auto* game = UI_AdventCalendar::instance->GameNumbered(data.game);
    currentData = data;
    index = position;
    isRed = data.day % 2 == 0;
    isCurrentGame = game && game->title == Platform::Host::Current().device.productName;
    isClaimed = claimed || data.day < UI_AdventCalendar::Today();

    red.card->SetActive(isRed);
    green.card->SetActive(!isRed);
    Fill(isRed ? red : green);
}

void AdventCard::Fill(const Look& look) const {
    const AdventData& data = *currentData;
    look.dayTitle->SetSubstituteStrings(data.day);
    if (const auto* game = UI_AdventCalendar::instance->GameNumbered(data.game))
        look.subtitle->SetCSVLineNo(isCurrentGame ? LocIDNamed("Advent_Collect") : game->subtitle,
                                    game->title);
    else
        look.subtitle->SetTextDirectly("");

    const bool hasIcon = data.game >= 1 && data.game <= std::ssize(gameIcons);
    Show(*look.gameIconImage, hasIcon ? gameIcons[data.game - 1] : nullptr);
    Show(*look.mainImage, LoadAsset<Sprite>(data.iconMain));
    Show(*look.rewardIcon,
         data.iconsRewards.empty() ? nullptr : LoadAsset<Sprite>(data.iconsRewards.front()));

    const std::string amount = data.rewards.empty() ? "" : AdventData::Reward(data.rewards.front()).value;
    look.rewardAmount->SetText(amount);
    look.rewardAmount->Owner().SetActive(!amount.empty() && amount.front() >= '0' && amount.front() <= '9');

    look.active->SetActive(!isClaimed);
    look.completed->SetActive(isClaimed);
}

void AdventCard::OnPosChanged(float relPosX) {
    const float scale = Lerp(1.0f, smallestScale, std::abs(relPosX) / shrinkDistance);
    Owner().SetLocalScale({scale, scale, 1});
}

void AdventReward::Describe(Schema<AdventReward>& schema) {
    schema.Field("rewardIconImage", &AdventReward::rewardIconImage)
        .Field("red", &AdventReward::red)
        .Field("green", &AdventReward::green);
}

void AdventReward::Init(std::string_view icon, std::string reward, bool isRed) {
    rewardIconImage->SetSprite(LoadAsset<Sprite>(icon));
    rewardString = std::move(reward);
    red->SetActive(isRed);
    green->SetActive(!isRed);
}
