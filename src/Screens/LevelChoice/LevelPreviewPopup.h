#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class LevelPreviewButton;
class SketchbookDefinition;

/// Shows one level of the current sketchbook on a card over the hub.
class LevelPreviewPopup : public Component {
public:
    static void Describe(Schema<LevelPreviewPopup>& schema);

    /// Replaces any card that is up.
    void ShowPopup(int levelIndex);
    void ClosePopup();
    /// Fills the card anew, if one is up.
    void Refresh();
    void LaunchLevel(int levelIndex);

private:
    void OnFrame() override;

    Template<LevelPreviewButton> LevelPreviewButtonPrefab;
    Handle<Object> LevelButtonContainer;

    Handle<LevelPreviewButton> currentLevelPreviewButton;
    AssetRef<SketchbookDefinition> shownSketchbook;
};
