/*
 * Fills a calendar card from one row of the table and scales it as the strip scrolls. Both the red
 * and the green half receive the same texts and pictures, and the parity of the day decides which
 * half is active. `Init` can be run again on the same card, which is how a claim changes its look.
 * It needs `UI_AdventCalendar::instance` to be set, because it asks the calendar about the game
 * and the current day.
 */
#include "SideGames/Calendar/AdventCard.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"

REGISTER_COMPONENT(AdventCard);
REGISTER_COMPONENT(AdventReward);

namespace {

constexpr float smallestScale = 0.7f;
constexpr float shrinkDistance = 300;  // canvas units

// An empty sprite also disables the image, so that no blank picture is drawn in its place.
void Show(std::initializer_list<Handle<Image>> images, const AssetRef<Sprite>& sprite) {
    for (const Handle<Image>& image : images) {
        image->SetSprite(sprite);
        image->SetEnabled(static_cast<bool>(sprite));
    }
}

}  // namespace

void AdventCard::Describe(Schema<AdventCard>& schema) {
    schema.Field("gameIcons", &AdventCard::gameIcons)
        .Field("redCard", &AdventCard::redCard)
        .Field("greenCard", &AdventCard::greenCard)
        .Field("redActive", &AdventCard::redActive)
        .Field("greenActive", &AdventCard::greenActive)
        .Field("redCompleted", &AdventCard::redCompleted)
        .Field("greenCompleted", &AdventCard::greenCompleted)
        .Field("redCollected", &AdventCard::redCollected)
        .Field("greenCollected", &AdventCard::greenCollected)
        .Field("redDayTitle", &AdventCard::redDayTitle)
        .Field("greenDayTitle", &AdventCard::greenDayTitle)
        .Field("redSubtitle", &AdventCard::redSubtitle)
        .Field("greenSubtitle", &AdventCard::greenSubtitle)
        .Field("redGameIconImage", &AdventCard::redGameIconImage)
        .Field("greenGameIconImage", &AdventCard::greenGameIconImage)
        .Field("redMainImage", &AdventCard::redMainImage)
        .Field("greenMainImage", &AdventCard::greenMainImage)
        .Field("rewardIcon", &AdventCard::rewardIcon)
        .Field("rewardAmount", &AdventCard::rewardAmount)
        .Field("rewardGreenIcon", &AdventCard::rewardGreenIcon)
        .Field("rewardGreenAmount", &AdventCard::rewardGreenAmount);
}

void AdventCard::Init(const AdventData& data, int position, bool claimed) {
    const auto* game = UI_AdventCalendar::instance->GameNumbered(data.game);
    currentData = data;
    index = position;
    isRed = data.day % 2 == 0;
    isCurrentGame = UI_AdventCalendar::instance->IsThisGame(data.game);
    // The calendar passes `claimed` for each day up to the last claim. With a last claim on day 10
    // and today the 12th, days 1 to 11 are closed and day 12 is open, but only day 10 can bear the
    // collected mark.
    isClaimed = claimed || data.day < UI_AdventCalendar::Today();

    redCard->SetActive(isRed);
    greenCard->SetActive(!isRed);
    for (const auto& part : {redActive, greenActive}) part->SetActive(!isClaimed);
    for (const auto& part : {redCompleted, greenCompleted}) part->SetActive(isClaimed);
    // Only the last claim is kept, so an earlier day may have been skipped.
    const bool collected = claimed && isCurrentGame && data.day == UI_AdventCalendar::HighestClaimedDay();
    for (const auto& mark : {redCollected, greenCollected})
        if (mark) mark->SetActive(collected);

    for (const auto& title : {redDayTitle, greenDayTitle}) title->SetSubstituteStrings(data.day);
    for (const auto& subtitle : {redSubtitle, greenSubtitle}) {
        // A number that names no game gives a null `game`, and the card then goes without a
        // subtitle.
        if (game)
            subtitle->SetCSVLineNo(isCurrentGame ? LocIDNamed("Advent_Collect") : game->subtitle,
                                   game->title);
        else
            subtitle->SetTextDirectly("");
    }
    // Game numbers start at 1 and the list at 0, so game 3 uses `gameIcons[2]`. A number outside
    // the list hides the icon instead of reading past the end.
    const bool hasIcon = data.game >= 1 && data.game <= std::ssize(gameIcons);
    Show({redGameIconImage, greenGameIconImage}, hasIcon ? gameIcons[data.game - 1] : nullptr);
    Show({redMainImage, greenMainImage}, LoadAsset<Sprite>(data.iconMain));
    ShowFirstReward(data);
}

// Shows the first reward alone, though claiming pays the whole list. The icon comes from
// `iconsRewards` and the amount from `rewards`, so the two columns must name the same reward
// first.
void AdventCard::ShowFirstReward(const AdventData& data) const {
    const std::string reward = data.rewards.empty() ? "" : data.rewards.front();
    for (const auto& icon : {rewardIcon, rewardGreenIcon}) {
        icon->Owner().SetActive(!data.iconsRewards.empty());
        if (!data.iconsRewards.empty()) icon->Init(data.iconsRewards.front(), reward, isRed);
    }
    const std::string amount = AdventData::Reward(reward).value;
    for (const auto& label : {rewardAmount, rewardGreenAmount}) {
        label->SetText(amount);
        // Only a value that starts with a digit is shown: "coins.250" displays 250, while a pen's
        // value is its name and stays hidden.
        label->Owner().SetActive(!amount.empty() && amount.front() >= '0' && amount.front() <= '9');
    }
}

void AdventCard::OnPosChanged(float relPosX) {
    // The sign of the distance is dropped, so both sides shrink alike: 150 units either way give a
    // scale of 0.85, and 300 give 0.7.
    const float scale = Lerp(1.0f, smallestScale, std::abs(relPosX) / shrinkDistance);
    Owner().SetLocalScale({scale, scale, 1});
}

void AdventReward::Describe(Schema<AdventReward>& schema) {
    schema.Field("rewardIconImage", &AdventReward::rewardIconImage)
        .Field("red", &AdventReward::red)
        .Field("green", &AdventReward::green);
}

void AdventReward::Init(std::string_view icon, std::string reward, bool isRed) {
    // The picture is loaded first, so when that fails the reward text and the ground are still as
    // they were.
    rewardIconImage->SetSprite(LoadAsset<Sprite>(icon));
    rewardString = std::move(reward);
    red->SetActive(isRed);
    green->SetActive(!isRed);
}
