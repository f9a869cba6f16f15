#pragma once

#include "Engine/Scene/Component.h"

class Image;
class UiRect;

/// A button of the colouring screen's palette: either a colour or one of that colour's shades.
class UI_ColourButton : public Component {
public:
    static void Describe(Schema<UI_ColourButton>& schema);

    void BtnSetColour();
    void BtnSetShade();
    /// Eases from its present height to that of a selected button, or back to its own.
    void ChangeSize(bool grow);

    Handle<Image> image;
    Handle<Object> selectedIndicator;
    /// Of a colour button: its palette.
    int ColourIndex = 0;
    /// Of a shade button: where its gradient starts.
    Color GradientInnerColor;

private:
    void OnWake() override;
    void OnDisable() override;
    void SetHeight(float height);

    Handle<UiRect> rt;
    float initHeight = 0, targetHeight = 0;
    RoutineHandle sizeChangeIe;
};
