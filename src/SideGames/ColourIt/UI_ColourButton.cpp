/*
 * Handles a button that can serve as a colour or as a shade. A press goes to the panel first,
 * which clears the previous choice, and then marks this button; a colour button also grows while
 * it is chosen.
 */
#include "SideGames/ColourIt/UI_ColourButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/Utilities/Routines.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"

REGISTER_COMPONENT(UI_ColourButton);

void UI_ColourButton::Describe(Schema<UI_ColourButton>& schema) {
    schema.Field("image", &UI_ColourButton::image)
        .Field("selectedIndicator", &UI_ColourButton::selectedIndicator)
        .Operation("BtnSetColour", &UI_ColourButton::BtnSetColour)
        .Operation("BtnSetShade", &UI_ColourButton::BtnSetShade);
}

void UI_ColourButton::OnWake() {
    rt = Get<UiRect>();
    initHeight = targetHeight = rt->Height();
}

// The screen may close while it grows, which ends the routine.
void UI_ColourButton::OnDisable() { SetHeight(targetHeight); }

void UI_ColourButton::BtnSetColour() {
    // This comes first because on a second press this button is also the previous one, and the
    // panel would switch off a mark set earlier.
    PNL_ColourIt::Inst->SetColour(*this);
    selectedIndicator->SetActive(true);
    ChangeSize(/*grow=*/true);
}

void UI_ColourButton::BtnSetShade() {
    PNL_ColourIt::Inst->SetShade(*this);
    selectedIndicator->SetActive(true);
}

void UI_ColourButton::ChangeSize(bool grow) {
    const PNL_ColourIt& panel = *PNL_ColourIt::Inst;
    // Two routines would fight over the height. The new one starts from the present height, so a
    // change cut short carries on without a jump.
    sizeChangeIe.Stop();
    targetHeight = initHeight * (grow ? panel.colourButtonSelectSizeMultiplier : 1);
    const auto step = [this, from = rt->Height()](float t) {
        SetHeight(Lerp(from, targetHeight, SmoothStep(t)));
    };
    sizeChangeIe = StartRoutine(VaskUtils::TimerLoop(panel.colourButtonSelectSizeTime, step));
}

void UI_ColourButton::SetHeight(float height) {
    if (rt) rt->SetSize({rt->Width(), height});
}
