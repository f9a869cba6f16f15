/*
 * Keeps, for each of two categories, the current colour index and the variants that follow it. A
 * variant joins its category's list when first enabled, takes the current index at every enabling
 * and leaves the list when destroyed. Setting a new index goes through the whole list and calls
 * each variant's `RefreshColor`, which subclasses implement.
 */
#include "Foundation/Visuals/ColorVariant.h"

#include <array>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"

REGISTER_COMPONENT(DebugColorVariant);

namespace {

struct CategoryState {
    int colorIndex = 0;
    std::vector<Handle<ColorVariant>> variants;
};
PerRun<std::array<CategoryState, 2>> categories;

CategoryState& StateOf(ColorVariantCategories category) {
    // A negative value becomes a huge one in this cast, so the single comparison below refuses it
    // too. That matters because `categoryIndex` is a plain number from content.
    const auto index = static_cast<size_t>(category);
    if (index >= categories->size()) Fail("There is no colour category {}", NameOf(category));
    return (*categories)[index];
}

}  // namespace

void ColorVariant::Variant::Describe(Schema<Variant>& schema) {
    schema.Field("colorIndex", &Variant::colorIndex).Field("myColor", &Variant::myColor);
}

void ColorVariant::Describe(Schema<ColorVariant>& schema) {
    schema.Field("enumType", &ColorVariant::enumType)
        .Field("variants", &ColorVariant::variants)
        .Field("categoryIndex", &ColorVariant::categoryIndex);
}

void ColorVariant::Register() {
    // The flag keeps repeated enabling from adding the variant twice.
    if (!registered) ColorVariantManager::RegisterColorVariant(Category(), *this);
    registered = true;
}

Color ColorVariant::ColorAt(int index) const {
    // With three variants, the positions 0 to 2 are accepted.
    if (index < 0 || index >= std::ssize(variants))
        Fail("There is no colour {} among {} variants", index, variants.size());
    return variants[index].myColor;
}

void ColorVariant::OnEnable() {
    Register();
    // The index may have changed before the variant joined the list, so it catches up here.
    RefreshColor(ColorVariantManager::GetColorIndex(Category()));
}

void ColorVariant::OnDestroy() {
    if (registered) ColorVariantManager::UnregisterColorVariant(Category(), *this);
}

int ColorVariantManager::GetColorIndex(ColorVariantCategories category) {
    return StateOf(category).colorIndex;
}

void ColorVariantManager::SetColorIndex(ColorVariantCategories category, int index) {
    if (GetColorIndex(category) == index) return;
    // The index must be stored before the refresh, which reads it back.
    StateOf(category).colorIndex = index;
    RefreshAll(category);
}

void ColorVariantManager::RefreshAll(ColorVariantCategories category) {
    // Handles that have become empty are skipped. `RefreshColor` must not register or unregister
    // variants, as that would change the list during this loop.
    for (const auto& variant : StateOf(category).variants)
        if (variant) variant->RefreshColor(GetColorIndex(variant->enumType));
}

void ColorVariantManager::RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    StateOf(category).variants.push_back(variant);
}

void ColorVariantManager::UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    std::erase(StateOf(category).variants, Handle(variant));
}

void DebugColorVariant::Describe(Schema<DebugColorVariant>& schema) {
    schema.Field("globalBubbleColor", &DebugColorVariant::globalBubbleColor)
        .Field("globalRarityColor", &DebugColorVariant::globalRarityColor);
}
