#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "Foundation/UI/Panels/BasicPanel.h"

class Animator;
class Canvas;
class EraserHintTrigger;
class Label;
class PooledObject;
class Slider;
class UiRect;
namespace Quorvant {
class UILocLabelText;
}

/// The screen over a level in play: its number, the lead gauge, the tools, the hint and the lucky tickets.
class PNL_HUD : public BasicPanel {
public:
    static void Describe(Schema<PNL_HUD>& schema);
    static inline Handle<PNL_HUD> Inst;

    /// Sets the screen up for the level that has just been loaded or reset.
    void InitForLevel();
    /// Shows that fraction of the budget, and drops the marker of a star that has just been lost.
    void UpdateLeadDisplay(float leadPct);
    /// Sets both markers from the stars that the level would award now.
    void ResetLeadDisplay();

    /// Whether the hint button calls for attention. It is remembered while the screen is hidden.
    void SetHintNotification(bool notify);
    void SetHintButtonEnabled(bool enable);
    /// Shows the hint button unless the level's hint has been used.
    void RefreshHintDisplay();
    /// Pauses the level and shows its hint, unless that is showing or a fade runs.
    void BtnHint();

    /// Takes up the pencil.
    void BtnSetLocked(bool locked);
    void BtnSetErasing();
    /// Restarts the level, through the character's death.
    void ResetLevel();
    /// Leaves the level for the hub, or for the list of daily challenges.
    void Restart();

    /// True while the eraser tutorial waits for the player to rub something out. Clearing it ends the
    /// tutorial.
    static bool EraserFtueActive() { return Inst && Inst->eraserFtueActive; }
    static void SetEraserFtueActive(bool active);
    /// Freezes the game until the eraser is taken up, and then shows where to rub.
    void StartEraserFtue(Handle<EraserHintTrigger> eraserFtue);
    /// Aborts the tutorial. The level stays paused.
    void ClearEraserFtue();

    /// Flies a picked-up ticket from that point of the level into the row. Call it before counting the
    /// ticket.
    void ScratchieFlyout(Vec3 origin);
    void UpdateTicketDisplay();
    void ClearTicketDisplay();
    /// The first missing ticket's place, or the row's own when none is missing.
    Vec3 GetFlyoutWorldDestination() const;

    /// Puts the countdown of a stuck character beside it, on the page and clear of the level's words and of
    /// this screen's controls: above its head if it can, else to a side or below.
    void PlaceCountdown(Vec2 character);

    /// The countdown of a stuck character, which the character itself fills, shows and places.
    Handle<Label> countdownText;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowLevelTitle();
    /// `leadFraction` is the gauge's value at which the marker's star is lost.
    void PlaceMarker(Animator& anim, UiRect& marker, float leadFraction);
    void ShowTool(bool erasing);
    Routine EraserFtueCr(Handle<EraserHintTrigger> eraserFtue);
    /// Freezes and darkens the game around the erase button, or undoes that.
    void ShowEraserPrompt(bool shown);

    Handle<Quorvant::UILocLabelText> levelText;
    Handle<Slider> leadSlider;
    Handle<UiRect> leadSliderRt, starMarkerRt2, starMarkerRt3;
    Handle<Animator> starMarkerAnim2, starMarkerAnim3;
    int prevStars = 3;

    Handle<Animator> drawingBtnAnim, erasingBtnAnim, hintButtonAnim;
    Handle<Object> hintPfx, hintQuantitiesDisplay, freeHintsDisplay;
    bool hintNotification = false;

    float eraserPulseScale = 0;                   // of the button's own scale
    float eraserPulseSpeed = 0, eraserSpeed = 0;  // radians a real second
    Handle<Object> eraserPrompt;
    Handle<Canvas> eraserSpotlight;  // lifts the button above the darkening
    Vec3 initEraserBtnScale{1};
    RoutineHandle eraserFtueIe;
    bool eraserFtueActive = false;

    Handle<Object> ticketDisplay;
    Template<PooledObject> ticketFlyoutPrefab, collectedTicketVisualiser, missingTicketVisualiser;
    float flyoutFlyDuration = 0.333f;                     // seconds
    float flyoutMinStrayX = 2, flyoutMaxStrayX = 5;       // world units
    std::vector<Handle<PooledObject>> visualisedTickets;  // the collected ones first
};
