/*
 * Shows a reward through whichever display parts have been set, and skips the others.
 * ShowRewardObjects swaps the closed look for the revealed one, while DisplayRewardInfo fills in
 * value, title and picture. The overlay does both in one call, because its OnEnable puts it back
 * to the closed look.
 */
#include "Screens/ItemDraw/RevealDisplayObjects.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Game/Rewards/RewardBase.h"

REGISTER_COMPONENT(ItemUnlockVisualiser);

void RevealDisplayObjects::Describe(Schema<RevealDisplayObjects>& schema) {
    schema.Field("enableOnShow", &RevealDisplayObjects::enableOnShow)
        .Field("disableOnShow", &RevealDisplayObjects::disableOnShow)
        .Field("valueDisplay", &RevealDisplayObjects::valueDisplay)
        .Field("valueTextDisplay", &RevealDisplayObjects::valueTextDisplay)
        .Field("titleDisplay", &RevealDisplayObjects::titleDisplay)
        .Field("spriteDisplay", &RevealDisplayObjects::spriteDisplay);
}

void RevealDisplayObjects::ShowRewardObjects(bool state) const {
    // The objects to hide are handled before those to show, so an object named in both lists ends
    // up active in either state.
    for (const Handle<Object>& object : state ? disableOnShow : enableOnShow)
        if (object) object->SetActive(false);
    for (const Handle<Object>& object : state ? enableOnShow : disableOnShow)
        if (object) object->SetActive(true);
}

void RevealDisplayObjects::DisplayRewardInfo(const Tandrel::RewardInfo& info) const {
    DisplayValue(info.value);
    if (titleDisplay) titleDisplay->SetCSVLineNo(info.title);
    if (spriteDisplay) spriteDisplay->SetSprite(info.sprite);
}

void RevealDisplayObjects::DisplayValue(const std::string& value) const {
    // A value of blanks alone counts as none: " " trims to empty and hides valueDisplay, while
    // "25" shows it. The label gets the untrimmed text either way.
    if (valueDisplay) valueDisplay->SetActive(!Trimmed(value).empty());
    if (valueTextDisplay) valueTextDisplay->SetText(value);
}

void ItemUnlockVisualiser::Describe(Schema<ItemUnlockVisualiser>& schema) {
    schema.Field("revealDisplays", &ItemUnlockVisualiser::revealDisplays);
}

void ItemUnlockVisualiser::DisplayRewardInfo(const Tandrel::RewardInfo& info) {
    revealDisplays.ShowRewardObjects(true);
    revealDisplays.DisplayRewardInfo(info);
}
