#pragma once

#include <vector>

#include "Foundation/UI/Panels/BasicPanel.h"

class Animator;
class LevelPreviewPopup;

/// The hub: it leads to everything else, and remembers the level with which the player will go on.
class PNL_GameSelect : public BasicPanel {
public:
    static void Describe(Schema<PNL_GameSelect>& schema);
    static inline Handle<PNL_GameSelect> Inst;

    /// Makes the game's current level the one that the play button starts.
    static void SetQuickPlay();
    /// Moves the play button on by one level.
    static void IncrementQuickPlay();

    void BtnOpenCurrentLevel();
    /// Opens the preview of that level of the current sketchbook.
    void LevelButtonSelected(int levelIndex);
    /// Shows or hides the decorations.
    void ToggleAnims(bool on);

private:
    void OnWake() override;
    void OnFrame() override;

    void ScheduleNextAnim();
    void StillDecorations();

    std::vector<Handle<Animator>> anims;
    Handle<Animator> miniGameAnim;                   // the one decoration that moves from the start
    float minAnimInterval = 1, maxAnimInterval = 3;  // seconds
    Handle<LevelPreviewPopup> levelPreview;

    std::vector<Handle<Animator>> shuffledAnims;
    size_t animIndex = 0;
    float nextAnimTime = 0;
};
