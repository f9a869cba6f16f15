#pragma once

#include <array>

#include "Engine/Core/Curve.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "SideGames/DrawIn/DrawIn.h"
#include "SideGames/PopupWatch.h"

class Animator;
class CoinPayout;
class DrawInDefinition;
class Label;
class LineRenderer;
class Slider;
class UiRect;
namespace Quorvant {
class UILocLabelText;
}

/// A round of the line-length game. Holding the pointer grows a line; on release it wraps around the shape,
/// and is rated by how nearly it matches the outline's length. The result's bodies are in DrawInResult.cpp.
class PNL_DrawIn : public BasicPanel {
public:
    static void Describe(Schema<PNL_DrawIn>& schema);
    static inline Handle<PNL_DrawIn> Inst;

    static bool DrawInTutorialShown();
    static void SetDrawInTutorialShown(bool shown);
    /// By the last round that succeeded.
    static int CoinsEarned() { return Inst ? Inst->coinsEarned : 0; }

    /// Loads the current level and waits for a press.
    void StartLevel();
    /// Of the line as it is now.
    DrawIn::Rating GetCurrentRating() const;
    /// The result is on screen, with all its stars and coins.
    bool EorFinished() const { return eorFinished; }

    // Each of these first pays what the round still owes.
    void BtnRestart();
    /// After the last level, goes back to the chooser.
    void BtnNextLevel();
    void BtnBack();

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

    void FollowPointer();
    void PlacePen();
    float LineLength() const { return glm::distance(lineStartPos, lineEndPos); }
    void RemoveDrawing();
    /// Stops whatever the round is doing, and settles its coins.
    void EndRound();

    Routine FinishDrawing_Rotate();
    Routine SlideToFinish();

    void HideResult();
    Routine EOR();
    void ShowPrizeBar();
    Routine ShowStars();
    Routine ShowCoins(int coins);
    /// Credits at once whatever has yet to land.
    void ClearCoins();

    Handle<UiRect> objectHolder;
    Handle<LineRenderer> playerLine;
    Handle<Quorvant::UILocLabelText> levelText;
    Handle<Animator> prompt;  // "Invite" until the press, "Grow" while it is held, and then "Leave"
    Handle<Object> pen;       // at the end of the growing line, its x axis along it

    Vec2 finishPos;
    float finishSize = 500;  // canvas units; a shape starts small, to leave the line room
    float wrapDelay = 0, lerpTime = 2;
    float wrapStartSpeed = 0.5f, wrapEndSpeed = 0.5f;  // seconds for a full turn at a corner
    Curve wrapCurve = Curve::Linear();                 // blends the two along the outline

    Handle<Object> mainEorContainer, nextButton, starContainer, failContainer;
    std::array<Handle<Object>, 4> starFillAnims;
    float starShowDelay = 0.333f, starShowInterval = 0.333f;
    std::array<Handle<Object>, 6> textPopups;  // by rating
    std::array<Handle<Object>, 4> eorPfx;      // by rating, from `Poor`
    Handle<Label> currentPrizeLevelText, nextPrizeLevelText;
    Handle<Slider> prizeSlider;
    float failRestartDelay = 1;
    Handle<Label> coinsEarnedText;  // its parent is hidden when there are none
    Handle<CoinPayout> coinPayout;

    Handle<DrawInDefinition> currentDrawing;
    Vec2 objectHolderInitPos;
    Vec3 objectHolderInitScale;
    Vec2 drawDir, lineStartPos, lineEndPos;  // in the holder's units
    bool drawing = false, finished = true;
    bool skipStars = false;  // the player has tapped to hurry
    bool eorFinished = false;
    PopupWatch popup;
    int ratingIndex = 0, coinsEarned = 0;
    RoutineHandle restartIe;
};
