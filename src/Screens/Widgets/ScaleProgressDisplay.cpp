/*
 * Shows one progress value in up to three ways: the scale of a target along one axis, a bar and a
 * formatted text. SetProgress clamps the value to between 0 and 1 and skips each display that is
 * not set. The text alone applies a multiplier, and puts the number in place of the format's
 * placeholder.
 */
#include "Screens/Widgets/ScaleProgressDisplay.h"

#include <cctype>

#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Foundation/Localisation/LocManager.h"

REGISTER_COMPONENT(ScaleProgressDisplay);

namespace {

/// `style` is what follows "{0:": a letter, and perhaps the number of decimals. A share is written as the
/// language writes one, with its own percent sign where it puts it.
std::string NumberText(float value, std::string_view style) {
    if (style.empty()) return fmt::format("{}", value);
    // Only one digit is read: "F1" gives 1 decimal, and a bare "F" gives 2.
    const int decimals = style.size() > 1 && std::isdigit(style[1]) ? style[1] - '0' : 2;
    if (style[0] == 'P') {
        return TextFormat::Percent(value, decimals, Quorvant::LocManager::Locale());
    }
    return fmt::format("{:.{}f}", value, decimals);
}

std::string Formatted(std::string format, float value) {
    // If there is no "{0", the search for the brace starts at npos and fails too, so the one test
    // below covers both cases.
    const size_t open = format.find("{0"), close = format.find('}', open);
    if (close == std::string::npos) return format;
    // For "{0:P0}", open is 0 and close is 5, so the style is the two characters from 3, "P0". For
    // "{0}", close is 2 and the min keeps the start there, which leaves the style empty.
    const size_t style = std::min(open + 3, close);
    return format.replace(open, close - open + 1, NumberText(value, format.substr(style, close - style)));
}

}  // namespace

void ScaleProgressDisplay::Describe(Schema<ScaleProgressDisplay>& schema) {
    schema.Field("scaleTarget", &ScaleProgressDisplay::scaleTarget)
        .Field("scaleAxis", &ScaleProgressDisplay::scaleAxis)
        .Field("scaleCurve", &ScaleProgressDisplay::scaleCurve)
        .Field("bar", &ScaleProgressDisplay::bar)
        .Field("progressDisplay", &ScaleProgressDisplay::progressDisplay)
        .Field("displayTextMultiplier", &ScaleProgressDisplay::displayTextMultiplier)
        .Field("progressDisplayFormat", &ScaleProgressDisplay::progressDisplayFormat)
        .Operation("Progress", &ScaleProgressDisplay::SetProgress, Caller::Code);
}

void ScaleProgressDisplay::SetProgress(float value) {
    value = Clamp01(value);
    if (scaleTarget) {
        // The current scale is read first, so that the other two axes keep theirs.
        Vec3 scale = scaleTarget->LocalScale();
        scale[static_cast<int>(scaleAxis)] = scaleCurve.Evaluate(value);
        scaleTarget->SetLocalScale(scale);
    }
    if (bar) bar->SetValue(value);
    if (progressDisplay)
        progressDisplay->SetText(Formatted(progressDisplayFormat, value * displayTextMultiplier));
}
