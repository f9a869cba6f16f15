#pragma once

#include <vector>

#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/UI/Panels/PanelID.h"

class Animator;
class LevelPreviewPopup;
namespace Quorvant {
class UILocLabelText;
}

/// The hub: it leads to everything else, and remembers the level with which the player will go on.
class PNL_GameSelect : public BasicPanel {
public:
    static void Describe(Schema<PNL_GameSelect>& schema);
    static inline Handle<PNL_GameSelect> Inst;

    /// Makes the game's current level the one that the play button starts.
    static void SetQuickPlay();
    /// Moves the play button on by one level.
    static void IncrementQuickPlay();

    /// Whether the player has been to that screen, whose button wears a badge until then. The calendar's
    /// button wears one while today's reward waits.
    static bool UpdateSeen(PanelID screen);
    /// Reaches the file with the next save. Does nothing for a screen without a badge.
    static void SetUpdateSeen(PanelID screen, bool seen);

    /// Starts the quick-play level or, while its sketchbook is locked, shows that on the carousel.
    void BtnOpenCurrentLevel();
    /// Opens the preview of that level of the current sketchbook.
    void LevelButtonSelected(int levelIndex);
    /// False when no preview was open.
    bool ClosePreview();
    /// Shows or hides the decorations.
    void ToggleAnims(bool on);

private:
    void OnWake() override;
    void OnStart() override { StillDecorations(); }
    void OnEnable() override;
    void OnFrame() override;

    void ScheduleNextAnim();
    void StillDecorations();
    void ShowQuickPlay();
    /// On the currency bar, where other screens hide them.
    void ShowStars();

    std::vector<Handle<Animator>> anims;
    Handle<Animator> miniGameAnim;                   // the one decoration that moves from the start
    float minAnimInterval = 1, maxAnimInterval = 3;  // seconds
    Handle<LevelPreviewPopup> levelPreview;
    Handle<Quorvant::UILocLabelText> quickPlayLabel;

    std::vector<Handle<Animator>> shuffledAnims;
    size_t animIndex = 0;
    double nextAnimTime = 0;
};
