#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class LevelPreviewPopup;
class SagaMapLevelNode;
class ScrollView;
class UiRect;

/// One stretch of the saga map, with its nodes in map order.
class SagaMapAreaController : public Component {
public:
    static constexpr int nodesPerArea = 6;

    static void Describe(Schema<SagaMapAreaController>& schema);

    const std::vector<Handle<SagaMapLevelNode>>& GetLevelNodes() const { return LevelNodes; }

private:
    void OnLoaded() override;

    std::vector<Handle<SagaMapLevelNode>> LevelNodes;
};

/// The current sketchbook as a map that scrolls sideways: areas of six nodes each, then an end piece.
class SagaMapController : public Component {
public:
    static void Describe(Schema<SagaMapController>& schema);

    /// It is built, laid out and centred.
    bool FinishedSetup() const { return finishedSetup; }
    /// Node k stands for level k.
    const std::vector<Handle<SagaMapLevelNode>>& LevelNodes() const { return levelNodes; }
    /// Where the markers stand: the node of the player's place, the first level not yet won. Empty when the
    /// sketchbook has no level.
    Handle<SagaMapLevelNode> PlayersNode() const;

    void InitNodes();
    void UpdateLevelNodes();
    /// Brings the player's node to the middle, as far as the map's ends allow.
    void UpdateContentPosition();
    void ShowPreview(int levelIndex);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// Adds the areas that the current sketchbook lacks, and hides those that it has no use for.
    void FitAreas();

    std::vector<Template<SagaMapAreaController>> AreaPrefabsList;  // used in turn
    AnyTemplate EndCurtainPrefab;
    Handle<UiRect> ContentPanel;
    Handle<ScrollView> MapViewport;
    Handle<LevelPreviewPopup> levelPreviewPopup;

    std::vector<Handle<Object>> areas;
    Handle<Object> endCurtain;
    std::vector<Handle<SagaMapLevelNode>> levelNodes;
    bool finishedSetup = false, shownOpen = false;
};
