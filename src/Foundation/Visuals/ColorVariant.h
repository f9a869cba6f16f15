#pragma once

#include <vector>

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

NAMED_ENUM(ColorVariantCategories, GemColorTypes, RarityColorTypes);
NAMED_ENUM(BubbleColorTypes, Blue, Purple, Red, Orange, Yellow, Green);
NAMED_ENUM(RarityColorTypes, Common, Rare, Epic);

/// Colours something with whichever of its colours is current for a category.
class ColorVariant : public Component {
public:
    struct Variant {
        static void Describe(Schema<Variant>& schema);

        int colorIndex = 0;  // a label: the position in the list is what counts
        Color myColor;
    };

    static void Describe(Schema<ColorVariant>& schema);

    /// Joins the category `categoryIndex`, once.
    void Register();
    /// Shows the colour at that position, once it has woken. Fails outside the list.
    virtual void RefreshColor(int index) = 0;

    ColorVariantCategories enumType = ColorVariantCategories::GemColorTypes;

protected:
    Color ColorAt(int index) const;

private:
    void OnEnable() override;
    void OnDestroy() override;
    ColorVariantCategories Category() const { return static_cast<ColorVariantCategories>(categoryIndex); }

    std::vector<Variant> variants;
    int categoryIndex = 0;
    bool registered = false;
};

/// The current colour of each category, and the variants that follow it.
class ColorVariantManager {
public:
    static int GetColorIndex(ColorVariantCategories category);
    /// Refreshes the category's variants when the index is a new one.
    static void SetColorIndex(ColorVariantCategories category, int index);
    /// Each variant of the category shows the current colour of its own `enumType`.
    static void RefreshAll(ColorVariantCategories category);
    static void RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant);
    static void UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant);
};

/// Holds a choice of each category, for trying colours out.
class DebugColorVariant : public Component {
public:
    static void Describe(Schema<DebugColorVariant>& schema);

    BubbleColorTypes globalBubbleColor = BubbleColorTypes::Blue;
    RarityColorTypes globalRarityColor = RarityColorTypes::Common;
};
