#pragma once

#include "Screens/Carousel/CardList.h"
#include "Screens/Carousel/CarouselPanel.h"

class Label;
class UI_LevelButton_Challenge;

/// The daily challenges that are still open, the first to expire first, and a last card that counts down to
/// the next one at midnight UTC. That card is authored under the holder.
class PNL_DailyChallenges : public CarouselPanel {
public:
    static void Describe(Schema<PNL_DailyChallenges>& schema);
    static inline Handle<PNL_DailyChallenges> Inst;

    /// The running number of the last day shown.
    static int CurrentMaxLevelIndex();
    /// Empty until the screen has first been opened.
    const CardList<UI_LevelButton_Challenge>& CurrentButtons() const { return currentButtons; }

    void UpdateLevels();
    void SetActiveBook(int index) { currentIndex = index; }
    /// `force` steps even while scrolling is locked.
    void BtnNext(bool force = false);
    void BtnPrev();
    /// Glides to the first day.
    void Refresh() { GlideTo(0); }
    /// Shows or hides the challenges' cards.
    void ToggleAnims(bool on);

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void OnFrame() override;
    void Rebuild() override { UpdateLevels(); }
    void OnCardSelected(int index) override { SetActiveBook(index); }
    int StepCount() const override { return currentButtons.Count(); }

    void Step(int direction);

    Template<UI_LevelButton_Challenge> levelButtonPrefab;
    Handle<Label> comingSoonTimerText;

    CardList<UI_LevelButton_Challenge> currentButtons;
    int currentIndex = 0;
};
