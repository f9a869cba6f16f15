/*
 * Answers whether a season is on show and for how long, how many levels precede a sketchbook, and
 * which colour lies behind a theme. Visibility and remaining time are worked out from the clock at
 * each call, so an answer can go stale while a caller holds it.
 */
#include "Game/Definitions/SeasonDefinition.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/TimeUtils.h"

// The node is itself the map from theme to colour, with no field name around it, so it is read
// directly and not through a schema.
struct SeasonDefinition::Backgrounds : Asset {
    static std::shared_ptr<Backgrounds> FromNode(const Node& node) {
        auto backgrounds = std::make_shared<Backgrounds>();
        Read(node, backgrounds->colors);
        return backgrounds;
    }

    std::map<Tandrel::Environment, Color> colors;
};

REGISTER_ASSET(SeasonDefinition);

void SeasonDefinition::Describe(Schema<SeasonDefinition>& schema) {
    schema.Field("seasonID", &SeasonDefinition::seasonID)
        .Field("seasonName", &SeasonDefinition::seasonName)
        .Field("menuTitleColor", &SeasonDefinition::menuTitleColor)
        .Field("menuAnim", &SeasonDefinition::menuAnim)
        .Field("sketchbookDefinitions", &SeasonDefinition::sketchbookDefinitions)
        .Field("backgroundColorAssignments", &SeasonDefinition::backgroundColorAssignments)
        .Field("hasLimitedVisibleTime", &SeasonDefinition::hasLimitedVisibleTime)
        .Field("isVisible", &SeasonDefinition::isVisible)
        .Field("visibleStartDateTime", &SeasonDefinition::visibleStartDateTime)
        .Field("visibleEndDateTime", &SeasonDefinition::visibleEndDateTime);
}

bool SeasonDefinition::IsVisible() const {
    if (!hasLimitedVisibleTime) return isVisible;
    const DateTime now = TimeUtils::Now();
    // The start belongs to the window and the end does not. `isVisible` plays no part for a
    // limited season.
    return visibleStartDateTime.AsDateTime() <= now && now < visibleEndDateTime.AsDateTime();
}

TimeSpan SeasonDefinition::RemainingVisibleTime() const {
    // Negative once the window has closed.
    return hasLimitedVisibleTime ? visibleEndDateTime.AsDateTime() - TimeUtils::Now() : TimeSpan::MaxValue();
}

int SeasonDefinition::LevelCountBefore(int sketchbook) const {
    int levels = 0;
    // The bound lets an index past the end count the whole season. With sketchbooks of 10, 12 and
    // 8 levels, index 2 gives 22.
    for (int i = 0; i < std::min(sketchbook, SketchbookCount()); ++i)
        levels += sketchbookDefinitions[i]->LevelCount();
    return levels;
}

Color SeasonDefinition::BackgroundColor(Tandrel::Environment environment) const {
    // Tested first because `[]` on the map would add a default colour for a missing theme.
    if (!backgroundColorAssignments || !backgroundColorAssignments->colors.contains(environment))
        Fail("The season '{}' has no background colour for {}", ResourcePath(), NameOf(environment));
    return backgroundColorAssignments->colors[environment];
}
