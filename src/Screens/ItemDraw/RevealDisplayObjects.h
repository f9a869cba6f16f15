#pragma once

#include <vector>

#include "Foundation/Utilities/PooledObject.h"

class Image;
class Label;
namespace Quorvant {
class UILocLabelText;
}
namespace Tandrel {
struct RewardInfo;
}

/// The parts of a box or of its overlay that show a reward. Any of them may be left out.
struct RevealDisplayObjects {
    static void Describe(Schema<RevealDisplayObjects>& schema);

    /// Switches between `disableOnShow` and `enableOnShow`.
    void ShowRewardObjects(bool state) const;
    void DisplayRewardInfo(const Tandrel::RewardInfo& info) const;
    void DisplayValue(const std::string& value) const;

    std::vector<Handle<Object>> enableOnShow, disableOnShow;
    Handle<Object> valueDisplay;  // shown for a reward that has a value
    Handle<Label> valueTextDisplay;
    Handle<Quorvant::UILocLabelText> titleDisplay;
    Handle<Image> spriteDisplay;
};

/// What rises out of an opened box.
class ItemUnlockVisualiser : public PooledObject {
public:
    static void Describe(Schema<ItemUnlockVisualiser>& schema);

    void DisplayRewardInfo(const Tandrel::RewardInfo& info);
    void DisplayValue(const std::string& value) { revealDisplays.DisplayValue(value); }

private:
    void OnEnable() override { revealDisplays.ShowRewardObjects(false); }

    RevealDisplayObjects revealDisplays;
};
