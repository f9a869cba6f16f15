/*
 * Drives the controls over a level: the lead gauge with its star markers, the choice of pencil or
 * eraser, the hint, the eraser tutorial and the ticket row. Most of what it shows is read afresh
 * from Game, the current level segment and DrawingManager. What it keeps itself is the last star
 * count, the hint notification, the tutorial's flag and the spawned ticket tokens. The tutorial
 * freezes the game through the global time scale, so both its normal ending and its abort pass
 * through ShowEraserPrompt to set time running again.
 */
#include "Screens/InLevel/PNL_HUD.h"

#include <algorithm>
#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/Sight.h"
#include "Game/Game.h"
#include "Game/SagaMap/LevelStanding.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Hints/HintTrigger.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/Widgets/Flyout.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_HUD);

namespace {

constexpr int mostTicketTokens = 12;  // a save file may hold any count

/// Swings between 0 and 1 in real time, so that it moves while the game is frozen.
float Swing(float radiansPerSecond) {
    // The sine's range of -1 to 1 becomes 0 to 1, so a sine of 0 gives 0.5. A full swing takes 2
    // pi / radiansPerSecond seconds, about two seconds at a speed of 3.14.
    return static_cast<float>(std::sin(Time::RealNow() * radiansPerSecond) + 1) / 2;
}

// Where the countdown of a stuck character may stand, in world units from the character's middle, by
// preference: above its head, ahead of it, behind it, below it.
constexpr std::array<Vec2, 4> countdownPlaces{{{0, 1.35f}, {1.2f, 0.4f}, {-1.2f, 0.4f}, {0, -1.2f}}};

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Two opposite corners are enough, since both boxes are aligned to the axes.
bool Within(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Object& TutorialEraser() { return DrawingManager::Inst->ftueEraserInstance->Owner(); }

template <class T>
void RequireForHint(const Handle<T>& part, std::string_view name) {
    if (!part) Fail("{} is null/missing at button hint", name);
}

}  // namespace

void PNL_HUD::Describe(Schema<PNL_HUD>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("countdownText", &PNL_HUD::countdownText)
        .Field("levelText", &PNL_HUD::levelText)
        .Field("leadSlider", &PNL_HUD::leadSlider)
        .Field("leadSliderRt", &PNL_HUD::leadSliderRt)
        .Field("starMarkerAnim2", &PNL_HUD::starMarkerAnim2)
        .Field("starMarkerRt2", &PNL_HUD::starMarkerRt2)
        .Field("starMarkerAnim3", &PNL_HUD::starMarkerAnim3)
        .Field("starMarkerRt3", &PNL_HUD::starMarkerRt3)
        .Field("drawingBtnAnim", &PNL_HUD::drawingBtnAnim)
        .Field("erasingBtnAnim", &PNL_HUD::erasingBtnAnim)
        .Field("hintButtonAnim", &PNL_HUD::hintButtonAnim)
        .Field("hintPfx", &PNL_HUD::hintPfx)
        .Field("hintQuantitiesDisplay", &PNL_HUD::hintQuantitiesDisplay)
        .Field("freeHintsDisplay", &PNL_HUD::freeHintsDisplay)
        .Field("eraserPrompt", &PNL_HUD::eraserPrompt)
        .Field("eraserSpotlight", &PNL_HUD::eraserSpotlight)
        .Field("eraserPulseScale", &PNL_HUD::eraserPulseScale)
        .Field("eraserPulseSpeed", &PNL_HUD::eraserPulseSpeed)
        .Field("eraserSpeed", &PNL_HUD::eraserSpeed)
        .Field("ticketDisplay", &PNL_HUD::ticketDisplay)
        .Field("ticketFlyoutPrefab", &PNL_HUD::ticketFlyoutPrefab)
        .Field("collectedTicketVisualiser", &PNL_HUD::collectedTicketVisualiser)
        .Field("missingTicketVisualiser", &PNL_HUD::missingTicketVisualiser)
        .Field("flyoutFlyDuration", &PNL_HUD::flyoutFlyDuration)
        .Field("flyoutMinStrayX", &PNL_HUD::flyoutMinStrayX)
        .Field("flyoutMaxStrayX", &PNL_HUD::flyoutMaxStrayX)
        .Operation("BtnHint", &PNL_HUD::BtnHint)
        .Operation("BtnSetLocked", &PNL_HUD::BtnSetLocked)
        .Operation("BtnSetErasing", &PNL_HUD::BtnSetErasing)
        .Operation("ResetLevel", &PNL_HUD::ResetLevel)
        .Operation("Restart", &PNL_HUD::Restart);
}

void PNL_HUD::OnWake() {
    Inst = this;
    // The tutorial pulses the button's scale, so its resting size is taken once here, before any
    // pulse, and ShowEraserPrompt goes back to it.
    initEraserBtnScale = erasingBtnAnim->Owner().LocalScale();
    LevelAudio::Restore();
}

void PNL_HUD::OnEnable() {
    BasicPanel::OnEnable();
    LevelAudio::Restore();
    // Sends the remembered flag through the setter again, so that the button's animation, the
    // particles and the level's own prompt agree with it.
    SetHintNotification(hintNotification);
    // OnDisable emptied the row, and UpdateTicketDisplay spawns nothing while the screen is off,
    // so the row has to be rebuilt here.
    UpdateTicketDisplay();
}

void PNL_HUD::OnDisable() {
    BasicPanel::OnDisable();
    ClearTicketDisplay();
    // The tutorial's routine ends with the screen, and would leave the game frozen.
    if (eraserFtueActive) ClearEraserFtue();
}

void PNL_HUD::InitForLevel() {
    ShowTool(/*erasing=*/false);
    ShowLevelTitle();
    // The budget is the full gauge and also the divisor, so it must not be zero. With multipliers
    // of 2 and 3, the two-star marker stands at 1 - 2/3, a third of the way along, and the
    // three-star marker at 1 - 1/3, two thirds along. A falling gauge therefore reaches the
    // three-star marker first.
    const float twoStars = Game::Inst->leadMultiplierFor2Stars, budget = Game::Inst->leadMultiplierFor3Stars;
    PlaceMarker(*starMarkerAnim2, *starMarkerRt2, 1 - twoStars / budget);
    PlaceMarker(*starMarkerAnim3, *starMarkerRt3, 1 - 1 / budget);
    // Agrees with the markers, which PlaceMarker has just played to On. A count left from the last
    // level, say 1, would keep UpdateLeadDisplay from playing any loss.
    prevStars = 3;
    RefreshHintDisplay();
}

void PNL_HUD::ShowLevelTitle() {
    levelText->SetEnabled(true);
    levelText->isTranslated = true;
    if (Game::IsInDailyChallenge())
        levelText->SetCSVLineNo(LocIDs::ChallengeLevel);
    else
        levelText->SetCSVLineNo(LocIDs::Level, LevelNumber(Game::Inst->CurrentLevelIndex()));
}

void PNL_HUD::PlaceMarker(Animator& anim, UiRect& marker, float leadFraction) {
    anim.Play("On");
    // The marker's x lies a quarter of its width before the point on the gauge, and its height is
    // kept. On a gauge 400 wide, a fraction of 0.5 and a marker 40 wide give 200 - 10 = 190.
    marker.SetAnchoredPosition(
        {leadSliderRt->Width() * leadFraction - 0.25f * marker.Width(), marker.AnchoredPosition().y});
}

void PNL_HUD::UpdateLeadDisplay(float leadPct) {
    leadSlider->SetValue(leadPct);
    if (!Game::CurrentLevelSegment) return;
    const int stars = Game::CurrentLevelSegment->CurrentStarsAwarded();
    // Swapping the old count out makes each loss play once: on the next call with the same stars,
    // before equals stars and neither condition holds. Without a level the count is left as it
    // was.
    const int before = std::exchange(prevStars, stars);
    // One fast stroke can cost both stars at once.
    if (stars < 3 && before == 3) starMarkerAnim3->Play("Off");
    if (stars < 2 && before >= 2) starMarkerAnim2->Play("Off");
}

// Works from the current award alone, not from a change, so it can turn a marker on again as well
// as off.
void PNL_HUD::ResetLeadDisplay() {
    if (!Game::CurrentLevelSegment) return;
    const int stars = Game::CurrentLevelSegment->CurrentStarsAwarded();
    const auto show = [](Animator& marker, std::string_view state) {
        // A marker already in the wanted state is left alone, so its animation is not started
        // over.
        if (marker.State().name != state) marker.Play(state);
    };
    show(*starMarkerAnim3, stars == 3 ? "On" : "Off");
    show(*starMarkerAnim2, stars > 1 ? "On" : "Off");
}

void PNL_HUD::SetHintNotification(bool notify) {
    hintNotification = notify;
    VaskUtils::PlayWhenEnabled(hintButtonAnim, notify ? "Notification" : "OnIdle", *Game::Inst);
    hintPfx->SetActive(notify);
    // When ShouldPromptHint is false the level's extra prompt keeps its present state, even if
    // notify is false.
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    if (level && level->additionalHintPrompt && Game::ShouldPromptHint())
        level->additionalHintPrompt->SetActive(notify);
}

void PNL_HUD::SetHintButtonEnabled(bool enable) { hintButtonAnim->Owner().SetActive(enable); }

void PNL_HUD::RefreshHintDisplay() {
    hintQuantitiesDisplay->SetActive(true);
    freeHintsDisplay->SetActive(false);
    // With no level loaded the button is shown.
    SetHintButtonEnabled(!Game::CurrentLevelSegment || !Game::CurrentLevelSegment->HintUsed());
}

// The checks come before the first change to the level, and the failure names the part that was
// missing.
void PNL_HUD::BtnHint() {
    RequireForHint(Game::Inst, "Game.Inst");
    RequireForHint(Game::CurrentLevelSegment, "Game.Inst.CurrentLevelSegment");
    RequireForHint(Fader::Inst, "Fader.Inst");
    RequireForHint(PanelManager::Instance, "PanelManager.Instance");
    RequireForHint(PanelManager::Instance->popupController, "PanelManager.Instance.popupController");

    LevelSegment& level = *Game::CurrentLevelSegment;
    if (level.HintEnabled() || Fader::Inst->Owner().IsActive()) return;
    SetHintNotification(false);
    level.SetHintUsed(true);
    Game::Inst->SetPausedForHint(true);
    level.SetHintsEnabled(true);
}

// Whatever the value of locked, this also leaves erasing mode and allows drawing. Restart relies
// on it to put the tools back to the pencil.
void PNL_HUD::BtnSetLocked(bool locked) {
    DrawingManager::Inst->SetLockedPosition(locked);
    DrawingManager::Inst->SetErasing(false);
    DrawingManager::SetCanDraw(true);
    ShowTool(/*erasing=*/false);
}

void PNL_HUD::BtnSetErasing() {
    // The eraser tutorial polls this flag, so the press also moves it on from its frozen prompt to
    // the moving eraser.
    DrawingManager::Inst->SetErasing(true);
    ShowTool(/*erasing=*/true);
}

void PNL_HUD::ShowTool(bool erasing) {
    drawingBtnAnim->Play(erasing ? "OnIdle" : "PressedState");
    erasingBtnAnim->Play(erasing ? "PressedState" : "OnIdle");
}

void PNL_HUD::ResetLevel() {
    if (Game::PlayerInstance) Game::PlayerInstance->Kill(nullptr);
}

void PNL_HUD::Restart() {
    // Called whether or not a tutorial runs, because it also sets the time scale back to 1 and
    // lifts the darkening.
    ClearEraserFtue();
    Fader::Inst->StopAllRoutines();
    if (Game::CurrentLevelSegment) Game::CurrentLevelSegment->StopAllRoutines();
    Game::SetLevelStarted(false);
    if (Game::PlayerInstance) Game::PlayerInstance->Owner().SetActive(false);
    // The stroke in hand is finished before drawing is disabled and before the level under it is
    // removed.
    DrawingManager::Inst->FinishDrawing(/*checkForGameStart=*/true, /*hidePencilImmediately=*/false,
                                        /*updateLine=*/true);
    DrawingManager::Inst->SetEnabled(false);
    BtnSetLocked(false);
    Game::Inst->RemoveCurrentLevel();

    PanelManager& panels = *PanelManager::Instance;
    if (Game::IsInDailyChallenge()) {
        Game::Inst->LeaveDailyChallenge();
        panels.SwitchToScreen(PanelID::HUD, PanelID::DailyChallenges);
    } else {
        // The hub needs the navigation and currency bars, so it is reached through ReturnToMenus,
        // while the daily list takes a plain switch.
        PNL_Currency::ReturnToMenus(PanelID::HUD, PanelID::GameSelect, /*showStars=*/true);
    }
}

void PNL_HUD::SetEraserFtueActive(bool active) {
    if (Inst) Inst->eraserFtueActive = active;
}

void PNL_HUD::StartEraserFtue(Handle<EraserHintTrigger> eraserFtue) {
    // A second start replaces the first, so two routines never move the same eraser.
    eraserFtueIe.Stop();
    eraserFtueIe = StartRoutine(EraserFtueCr(eraserFtue));
}

// Has two phases. First, with time frozen, it pulses the erase button until DrawingManager reports
// erasing. Then time runs again and the tutorial's eraser slides along the trigger's path until
// eraserFtueActive is cleared. Only this normal ending lifts the hint pause.
Routine PNL_HUD::EraserFtueCr(Handle<EraserHintTrigger> eraserFtue) {
    eraserFtueActive = true;
    ShowEraserPrompt(true);
    while (!DrawingManager::Inst->Erasing()) {
        // Scales from the stored size and not the current one, so the growth does not build up
        // from frame to frame. With eraserPulseScale at 0.2 the button swings between 1 and 1.2
        // times its resting size.
        erasingBtnAnim->Owner().SetLocalScale(initEraserBtnScale *
                                              (1 + eraserPulseScale * Swing(eraserPulseSpeed)));
        co_await OneFrame();
    }
    ShowEraserPrompt(false);

    TutorialEraser().SetActive(true);
    while (eraserFtueActive) {
        // The trigger is used on each frame, so it has to live until the flag is cleared or the
        // routine is stopped.
        TutorialEraser().SetPosition(eraserFtue->GetEraserPos(Swing(eraserSpeed)));
        co_await OneFrame();
    }
    Game::Inst->SetPausedForHint(false);
    TutorialEraser().SetActive(false);
}

void PNL_HUD::ShowEraserPrompt(bool shown) {
    // Sets a fixed 0 or 1 and does not restore an earlier scale, so a repeated call with false
    // does no more harm than the first, but any other time scale in force is overridden.
    Time::SetScale(shown ? 0 : 1);
    eraserPrompt->SetActive(shown);
    eraserSpotlight->SetEnabled(shown);
    // Needed on hiding as well as showing, since a pulse may have stopped at any size.
    erasingBtnAnim->Owner().SetLocalScale(initEraserBtnScale);
    if (Fader::Inst) Fader::Inst->Darken(shown);
}

// Stopping the routine skips the code at its end, so the prompt, the time scale and the eraser are
// put back here by hand. It may be called with no tutorial running.
void PNL_HUD::ClearEraserFtue() {
    eraserFtueIe.Stop();
    ShowEraserPrompt(false);
    if (DrawingManager::Inst) TutorialEraser().SetActive(false);
    eraserFtueActive = false;
}

void PNL_HUD::ClearTicketDisplay() { RecycleAll(visualisedTickets); }

void PNL_HUD::UpdateTicketDisplay() {
    ClearTicketDisplay();
    if (!IsActiveAndEnabled()) return;  // a ticket can land after the level has ended
    const auto addTokens = [this](const Template<PooledObject>& token, int count) {
        // An unset template adds nothing, and a count of zero or less spawns nothing. Holding 3
        // tickets with an entry price of 5 gives three collected tokens and two missing ones;
        // holding 7 gives seven collected and a missing count of -2, so none.
        for (int i = 0; token && i < std::min(count, mostTicketTokens); ++i)
            visualisedTickets.push_back(Pooling::Spawn(token, ticketDisplay));
    };
    const int held = std::max(Game::LuckyTickets(), 0);
    addTokens(collectedTicketVisualiser, held);
    addTokens(missingTicketVisualiser, RemoteSync::LuckyTicketDrawEntry() - held);
}

// Tries the places in order and keeps the first whose box lies wholly on the page and meets
// nothing in the covered list. The label is really moved for each trial, because its box is
// measured where it stands. Without a main camera or a canvas camera it stays where it was.
void PNL_HUD::PlaceCountdown(Vec2 character) {
    const Handle<Camera> world = Camera::Main();
    const auto canvas = countdownText->Owner().GetAbove<Canvas>();
    const Handle<Camera> ui = canvas ? canvas->ViewCamera() : nullptr;
    if (!world || !ui) return;
    // The level's words, and the screen's own buttons, gauge and title.
    std::vector<Rect> covered;
    if (const Handle<LevelSegment> level = Game::CurrentLevelSegment)
        for (const Handle<Label>& label : level->Owner().GetAllBelow<Label>())
            if (label->Enabled() && label->Owner().Get<UiRect>())
                covered.push_back(Ui::ScreenRectOf(label->Owner()));
    for (const Handle<Button>& button : Owner().GetAllBelow<Button>())
        if (button->Owner().Get<UiRect>()) covered.push_back(Ui::ScreenRectOf(button->Owner()));
    if (leadSliderRt) covered.push_back(Ui::ScreenRectOf(leadSliderRt->Owner()));
    if (levelText) covered.push_back(Ui::ScreenRectOf(levelText->Owner()));

    Object& digit = countdownText->Owner();
    const Rect page = world->PixelRect();
    const auto placeAt = [&](Vec2 offset) {
        // The level's camera turns the world point into a screen point, and the canvas's camera
        // turns that into the label's own space. The label keeps its depth.
        const Vec2 screen = world->WorldToScreen(Vec3(character + offset, 0));
        digit.SetPosition(Vec3(ui->ScreenToWorld(screen), digit.Position().z));
        return Ui::ScreenRectOf(digit);
    };
    for (Vec2 offset : countdownPlaces) {
        const Rect box = placeAt(offset);
        if (Within(box, page) && std::none_of(covered.begin(), covered.end(),
                                              [&](const Rect& other) { return Overlap(box, other); }))
            return;
    }
    // Each place was refused and the label still stands at the last one tried, so it goes back to
    // the preferred place above the head.
    placeAt(countdownPlaces.front());
}

Vec3 PNL_HUD::GetFlyoutWorldDestination() const {
    const int held = Game::LuckyTickets();
    // Collected tokens come first in the row, so the count held is also the index of the first
    // missing one: with 2 held of 5, index 2 is the third token. That only works if both kinds of
    // token are spawned. A count equal to the row's size means that no place is free.
    const bool hasSlot = collectedTicketVisualiser && missingTicketVisualiser && held >= 0 &&
                         held < std::ssize(visualisedTickets);
    return hasSlot ? visualisedTickets[held]->Owner().Position() : ticketDisplay->Position();
}

void PNL_HUD::ScratchieFlyout(Vec3 origin) {
    const Handle<PooledObject> ticket = Pooling::Spawn(ticketFlyoutPrefab, {}, origin);
    TobrelUtils::SetPhysics2DState(*ticket, false);
    // The end point is worked out once, at launch, and held by value, so a rebuild of the row
    // during the flight does not disturb it. On landing the row is rebuilt from the count as it
    // then stands, which fills the place if the ticket has been counted meanwhile.
    Flyout{flyoutFlyDuration, flyoutMinStrayX, flyoutMaxStrayX}.Fly(
        ticket, [end = GetFlyoutWorldDestination()] { return end; },
        [this] {
            Audio::Play("UI_Coin_CountUp");
            UpdateTicketDisplay();
        });
}
