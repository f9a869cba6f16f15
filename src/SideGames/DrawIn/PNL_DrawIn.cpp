/*
 * Runs a round from the press to the wrapped line. StartLevel spawns the current shape and resets
 * the line; OnFrame then lets FollowPointer grow it while the pointer is held, and the release
 * starts FinishDrawing_Rotate, which folds the line round the shape and hands over to EOR. The
 * flag drawing marks a line being grown, and finished means that a press hurries the result
 * instead of drawing. The three buttons go through EndRound, which stops the routines and settles
 * the coins, before they start a level or change the screen.
 */
#include "SideGames/DrawIn/PNL_DrawIn.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/Hub/PNL_Nav.h"
#include "Screens/Widgets/CoinPayout.h"
#include "Services/Reporting/AnalyticsManager.h"
#include "SideGames/DrawIn/DrawInDefinition.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_DrawIn);

namespace {

constexpr std::string_view tutorialShownKey = "DrawInTutorialShown";
// EOR stops this music on success by the same literal name, so the two must change together.
constexpr std::string_view drawLoop = "Line_Draw_Lp", music = "Music_Splash_Lp";

bool IsOnScreen() { return PanelManager::Instance->IsScreenShown(PanelID::DrawIn); }

/// Anticlockwise, within half a turn. 0 when either is zero.
float SignedAngle(Vec2 from, Vec2 to) { return AngleOf(Vec2(glm::dot(from, to), Cross(from, to))); }

}  // namespace

void PNL_DrawIn::Describe(Schema<PNL_DrawIn>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("objectHolder", &PNL_DrawIn::objectHolder)
        .Field("playerLine", &PNL_DrawIn::playerLine)
        .Field("levelText", &PNL_DrawIn::levelText)
        .Field("prompt", &PNL_DrawIn::prompt)
        .Field("pen", &PNL_DrawIn::pen)
        .Field("finishPos", &PNL_DrawIn::finishPos)
        .Field("finishSize", &PNL_DrawIn::finishSize)
        .Field("wrapDelay", &PNL_DrawIn::wrapDelay)
        .Field("lerpTime", &PNL_DrawIn::lerpTime)
        .Field("wrapStartSpeed", &PNL_DrawIn::wrapStartSpeed)
        .Field("wrapEndSpeed", &PNL_DrawIn::wrapEndSpeed)
        .Field("wrapCurve", &PNL_DrawIn::wrapCurve)
        .Field("mainEorContainer", &PNL_DrawIn::mainEorContainer)
        .Field("nextButton", &PNL_DrawIn::nextButton)
        .Field("starContainer", &PNL_DrawIn::starContainer)
        .Field("failContainer", &PNL_DrawIn::failContainer)
        .Field("starFillAnims", &PNL_DrawIn::starFillAnims)
        .Field("starShowDelay", &PNL_DrawIn::starShowDelay)
        .Field("starShowInterval", &PNL_DrawIn::starShowInterval)
        .Field("textPopups", &PNL_DrawIn::textPopups)
        .Field("eorPfx", &PNL_DrawIn::eorPfx)
        .Field("currentPrizeLevelText", &PNL_DrawIn::currentPrizeLevelText)
        .Field("nextPrizeLevelText", &PNL_DrawIn::nextPrizeLevelText)
        .Field("prizeSlider", &PNL_DrawIn::prizeSlider)
        .Field("failRestartDelay", &PNL_DrawIn::failRestartDelay)
        .Field("coinsEarnedText", &PNL_DrawIn::coinsEarnedText)
        .Field("coinPayout", &PNL_DrawIn::coinPayout)
        .Operation("BtnRestart", &PNL_DrawIn::BtnRestart)
        .Operation("BtnNextLevel", &PNL_DrawIn::BtnNextLevel)
        .Operation("BtnBack", &PNL_DrawIn::BtnBack);
}

bool PNL_DrawIn::DrawInTutorialShown() { return Game::Data().ReadKeyedBool(tutorialShownKey); }
void PNL_DrawIn::SetDrawInTutorialShown(bool shown) { Game::Data().WriteKeyedBool(tutorialShownKey, shown); }

void PNL_DrawIn::OnWake() {
    Inst = this;
    // SlideToFinish moves and scales the holder, so its first place and size are kept here for
    // StartLevel to restore.
    objectHolderInitPos = objectHolder->AnchoredPosition();
    objectHolderInitScale = objectHolder->Owner().LocalScale();
}

void PNL_DrawIn::OnDisable() {
    BasicPanel::OnDisable();
    RemoveDrawing();
}

void PNL_DrawIn::RemoveDrawing() {
    if (!currentDrawing) return;
    currentDrawing->Owner().SetActive(false);
    std::exchange(currentDrawing, nullptr)->Owner().Destroy();
}

void PNL_DrawIn::StartLevel() {
    restartIe.Stop();
    if (!DrawInTutorialShown()) {
        PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::FTUEDrawIn);
        SetDrawInTutorialShown(true);
    }

    // Loaded ahead of the removal and unload below, so that a replayed level's template is still
    // held by shape while unused content is dropped.
    const auto shape = Template<DrawInDefinition>::Load(DrawIn::Inst->CurrentLevelPrefab().path);
    if (currentDrawing) {
        RemoveDrawing();
        Content::UnloadUnused();
    }
    currentDrawing = shape.Instantiate(&objectHolder->Owner());
    currentDrawing->Init();
    currentDrawing->Owner().SetSiblingIndex(0);

    // The window may have changed its shape since the last round.
    drawDir = Normalized(Camera::Main()->PixelRect().Size());
    // Both ends start on the first vertex, where the wrap will begin. Setting exactly two points
    // also drops the corners that the last wrap added.
    lineStartPos = lineEndPos = currentDrawing->verts.front();
    playerLine->SetEnabled(true);
    playerLine->SetPositions(std::vector(2, Vec3(lineStartPos, 0)));
    playerLine->SetWidth(DrawIn::Inst->lineWidth);
    objectHolder->SetAnchoredPosition(objectHolderInitPos);
    objectHolder->Owner().SetLocalScale(objectHolderInitScale);
    levelText->SetSubstituteStrings(DrawIn::CurrentLevelIndex() + 1);
    // Placed after the holder is back at its starting position and scale, because the pen's place
    // is worked out through the holder's transform.
    PlacePen();
    prompt->Play("Invite");
    HideResult();
    Audio::Play(music);

    skipStars = false;
    // Until this runs, finished is still true from EndRound or from its default, so the press that
    // opened the level cannot start a line in the same frame. If that press is taken for a tap to
    // hurry, the reset clears skipStars too.
    StartRoutine(VaskUtils::NextFrame([this] { skipStars = finished = false; }));
    AnalyticsManager::Instance->OnLevel("Start");
}

// LineLength uses the two stored ends and not the renderer's points, so wrapping the line does not
// change its rating.
DrawIn::Rating PNL_DrawIn::GetCurrentRating() const {
    return DrawIn::Inst->Rate(LineLength(), currentDrawing->totalLength);
}

void PNL_DrawIn::OnFrame() {
    if (Input::BackPressed()) BtnBack();
    if (!IsOnScreen() || !currentDrawing || popup.IsInTheWay()) return;
    FollowPointer();
    if (!finished) currentDrawing->AnimateLines();
}

void PNL_DrawIn::FollowPointer() {
    if (Input::PointerWentDown() && finished) {
        skipStars = true;
    } else if (Input::PointerWentDown() && !Ui::IsPointerOverButton()) {
        drawing = true;
        prompt->Play("Grow");
        Audio::Play("Line_Draw_Start");
        Audio::Play(drawLoop);
    }
    if (!drawing) return;

    if (Input::PointerHeld()) {
        lineEndPos += drawDir * (DrawIn::Inst->lineGrowthSpeed * Time::Delta());
        playerLine->SetPosition(1, Vec3(lineEndPos, 0));
        PlacePen();
    } else {
        prompt->Play("Leave");
        drawing = false;
        finished = true;
        Audio::Stop(drawLoop);
        Audio::Play("Line_Draw_End");
        StartRoutine(FinishDrawing_Rotate());
    }
}

void PNL_DrawIn::PlacePen() {
    pen->SetPosition(objectHolder->Owner().ToWorld(Vec3(lineEndPos, 0)));
    pen->SetLocalAngle(AngleOf(drawDir));
}

// Lays the line along the outline one edge at a time. Each pass swings the straight remainder
// about the current corner until it lies along the next edge, then pins a point at that edge's
// end. A line of 6 round edges of 4 keeps 4 on the first edge and bends the other 2 onto the
// second, where the loop ends because 8 exceeds 6. A line longer than the outline keeps its excess
// straight on past the last vertex.
Routine PNL_DrawIn::FinishDrawing_Rotate() {
    co_await Seconds(wrapDelay);
    StartRoutine(SlideToFinish());

    const std::vector<Vec2> verts = currentDrawing->verts;
    float progress = 0;
    for (int i = 1; i < std::ssize(verts) && progress <= LineLength(); ++i) {
        const Vec2 corner(playerLine->Position(i - 1));
        const Vec2 rest = Vec2(playerLine->Position(i)) - corner;
        const Vec2 edge = verts[i] - verts[i - 1];
        const float turn = SignedAngle(rest, edge);
        const auto swing = [=, this](float t) {
            playerLine->SetPosition(i, Vec3(corner + Rotated(rest, turn * t), 0));
        };

        progress += glm::length(edge);
        // This is the time for 360 degrees, so at 0.5 seconds a corner of 90 degrees takes 0.125.
        const float fullTurn =
            Lerp(wrapStartSpeed, wrapEndSpeed, wrapCurve.Evaluate(progress / currentDrawing->totalLength));
        const Predicate hurried = [this] { return skipStars; };
        if (!skipStars)
            co_await VaskUtils::TimerLoopCancellable(std::abs(turn) / 360 * fullTurn, hurried, swing);

        // Worked out afresh rather than read from the last swing, so a skipped or cancelled swing
        // still ends exactly along the edge.
        const Vec2 tip = corner + Rotated(rest, turn);
        playerLine->SetPositionCount(i + 2);
        playerLine->SetPosition(i, Vec3(MoveTowards(corner, tip, glm::length(edge)), 0));
        playerLine->SetPosition(i + 1, Vec3(tip, 0));
    }
    StartRoutine(EOR());
}

Routine PNL_DrawIn::SlideToFinish() {
    // A shape 250 wide with a finishSize of 500 ends at a scale of 2.
    const Vec3 finishScale(finishSize / currentDrawing->Get<UiRect>()->Width());
    return VaskUtils::TimerLoop(lerpTime, [this, finishScale](float t) {
        objectHolder->SetAnchoredPosition(Lerp(objectHolderInitPos, finishPos, SmoothStep(t)));
        objectHolder->Owner().SetLocalScale(Lerp(objectHolderInitScale, finishScale, SmoothStep(t)));
    });
}

void PNL_DrawIn::EndRound() {
    // Stopped before the coins are settled, so that no ShowCoins is left running to send more of
    // them.
    StopAllRoutines();
    ClearCoins();
    if (std::exchange(drawing, false)) Audio::Stop(drawLoop);
    finished = true;
}

void PNL_DrawIn::BtnRestart() {
    if (!IsOnScreen()) return;
    EndRound();
    StartLevel();
}

void PNL_DrawIn::BtnNextLevel() {
    if (!IsOnScreen()) return;
    EndRound();
    // With 10 levels, index 9 is the last and goes back. std::ssize is signed, so an empty list
    // gives -1 here instead of wrapping round.
    if (DrawIn::CurrentLevelIndex() >= std::ssize(DrawIn::Inst->drawingPaths) - 1)
        return PNL_Nav::Inst->BtnBack();
    DrawIn::SetCurrentLevelIndex(DrawIn::CurrentLevelIndex() + 1);
    StartLevel();
}

void PNL_DrawIn::BtnBack() {
    if (!IsOnScreen()) return;
    EndRound();
    PanelManager::Instance->SwitchToScreen(PanelID::DrawIn, PanelID::DrawInSelect);
}
