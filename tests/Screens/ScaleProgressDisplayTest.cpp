/*
 * Loads a progress bar from a line of YAML, sets its progress and checks the resulting scale and
 * text.
 */
#include "Screens/Widgets/ScaleProgressDisplay.h"

#include <gtest/gtest.h>

#include "Engine/UI/Label.h"
#include "Support/TestEngine.h"

TEST(ScaleProgressDisplay, ScalesOneAxisAndWritesTheClampedValue) {
    const struct {
        // The bar starts at a scale of 2 by 2, so the axis that is not driven must stay at 2.
        // Progress is held between 0 and 1 before it is used: 1.4 shows as 100% and -1 as 0. The
        // multiplier affects the text alone: 0.5 times 8 gives "4.0 of 8", while the curve sets
        // the scale to 3.
        const char* fields;
        float value;
        Vec3 scale;
        const char* text;
    } cases[] = {
        {"scaleAxis: X", 0.25f, {0.25f, 2, 1}, "25.00%"},
        {"scaleAxis: Y, progressDisplayFormat: '{0:P0}'", 1.4f, {2, 1, 1}, "100%"},
        {"scaleCurve: 3, progressDisplayFormat: '{0:F1} of 8', displayTextMultiplier: 8",
         0.5f,
         {3, 2, 1},
         "4.0 of 8"},
        {"progressDisplayFormat: '({0})'", -1, {0, 2, 1}, "(0)"},
    };
    TestEngine engine;
    for (const auto& [fields, value, scale, text] : cases) {
        // The doubled braces are fmt's way of writing a single one.
        const auto bar =
            engine.Load(fmt::format("{{use: UI/Text, scale: [2, 2], ScaleProgressDisplay: {{scaleTarget: ., "
                                    "progressDisplay: ., {}}}}}",
                                    fields));
        bar->Get<ScaleProgressDisplay>()->SetProgress(value);
        EXPECT_EQ(bar->LocalScale(), scale) << fields;
        EXPECT_EQ(bar->Get<Label>()->Text(), text);
    }
}
