#pragma once

#include "Screens/LevelChoice/UI_LevelButton.h"

namespace Quorvant {
class UILocLabelText;
}

/// One day's challenge, with the time that is left to play it. When that runs out it has the list rebuilt.
class UI_LevelButton_Challenge : public UI_LevelButton {
public:
    static void Describe(Schema<UI_LevelButton_Challenge>& schema);

    /// Takes the day's running number; the challenge levels take turns.
    void Init(int levelIndex) override;
    void BtnPlayLevel() override;

    int OverallLevelIndex = 0;

private:
    void OnFrame() override;
    void ShowTimeLeft();

    Handle<Label> timerText, pctPlayersBeatenText;
    Handle<Quorvant::UILocLabelText> timeframeText;
};
