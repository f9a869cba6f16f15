#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"

class Label;
class RateMe;

/// The popup layer's screen: what the popups' buttons call, and which popups have had their one showing.
class PNL_Popups : public BasicPanel {
public:
    static void Describe(Schema<PNL_Popups>& schema);
    static inline Handle<PNL_Popups> Inst;

    // Each setter saves at once.
    static bool RateMeShown();
    static void SetRateMeShown(bool shown);
    static bool MorvikPopupShown();
    static void SetMorvikPopupShown(bool shown);
    static bool AusPackShown();
    static void SetAusPackShown(bool shown);

    /// The number on the locked-sketchbook popup.
    void SetStarsNeeded(int stars);
    void ShowRateMe();
    void OpenCurrentSeason();
    void OpenSeason(int seasonIndex);
    void BtnQuit();

private:
    void OnWake() override { Inst = this; }
    /// For answers that need nothing beyond the popup's closing.
    void Acknowledge() {}

    Handle<RateMe> rateMe;
    Handle<Label> starsNeededText;
};
