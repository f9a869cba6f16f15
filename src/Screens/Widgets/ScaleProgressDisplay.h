#pragma once

#include <string>

#include "Engine/Core/Curve.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

class Label;
class Slider;

/// Shows a value from 0 to 1 by scaling one axis of an object, on a bar, and as text. Each of these is
/// optional.
class ScaleProgressDisplay : public Component {
public:
    NAMED_MEMBER_ENUM(Axis, X, Y, Z);

    static void Describe(Schema<ScaleProgressDisplay>& schema);

    /// The value is clamped.
    void SetProgress(float value);

private:
    Handle<Object> scaleTarget;
    Axis scaleAxis = Axis::X;
    Curve scaleCurve = Curve::Linear();
    Handle<Slider> bar;  // keeps its round ends, which scaling would squash
    Handle<Label> progressDisplay;
    float displayTextMultiplier = 1;
    /// "{0}" stands for the value: "{0:F1}" with that many decimals, "{0:P0}" as a percentage.
    std::string progressDisplayFormat = "{0:P}";
};
