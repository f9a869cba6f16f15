/*
 * Lays out the current sketchbook as a run of map areas and keeps the view on the player's place.
 * Enabling it builds the areas, fills the nodes and clears the setup flag; the next late frame
 * centres the view and sets the flag. Areas and nodes are kept from one enabling to the next and
 * reused.
 */
#include "Game/SagaMap/SagaMapController.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiRect.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/LevelStanding.h"
#include "Game/SagaMap/SagaMapLevelNode.h"
#include "Screens/LevelChoice/LevelPreviewPopup.h"

using Tandrel::Game;

REGISTER_COMPONENT(SagaMapAreaController);
REGISTER_COMPONENT(SagaMapController);

namespace {

bool CurrentSketchbookOpen() { return CurrentLevelCount() > 0 && IsLevelOpen(0); }

}  // namespace

void SagaMapAreaController::Describe(Schema<SagaMapAreaController>& schema) {
    schema.Field("LevelNodes", &SagaMapAreaController::LevelNodes);
}

void SagaMapAreaController::OnLoaded() {
    // FitAreas divides by this number, and level k finds its node by position, so a shorter or
    // longer area would upset both.
    if (std::ssize(LevelNodes) != nodesPerArea)
        Fail("A map area needs {} level nodes, not {}", nodesPerArea, LevelNodes.size());
}

void SagaMapController::Describe(Schema<SagaMapController>& schema) {
    schema.Field("AreaPrefabsList", &SagaMapController::AreaPrefabsList)
        .Field("EndCurtainPrefab", &SagaMapController::EndCurtainPrefab)
        .Field("ContentPanel", &SagaMapController::ContentPanel)
        .Field("MapViewport", &SagaMapController::MapViewport)
        .Field("levelPreviewPopup", &SagaMapController::levelPreviewPopup);
}

void SagaMapController::OnEnable() {
    FitAreas();
    InitNodes();
    shownOpen = CurrentSketchbookOpen();
    finishedSetup = false;
}

void SagaMapController::OnLateFrame() {
    // Not on being enabled: the layouts below are enabled only afterwards.
    if (!std::exchange(finishedSetup, true)) UpdateContentPosition();
}

void SagaMapController::OnFrame() {
    // The preview's advert can unlock the sketchbook while the map is up.
    if (shownOpen || !CurrentSketchbookOpen()) return;
    // Set first, so that the refresh below runs once for each change from locked to open.
    shownOpen = true;
    UpdateLevelNodes();
    UpdateContentPosition();
    levelPreviewPopup->Refresh();
}

void SagaMapController::FitAreas() {
    if (AreaPrefabsList.empty()) Fail("The saga map has no area templates");
    // Gives at least one area, and a spare one when the levels fill theirs exactly: 12 levels give
    // 12 / 6 + 1 = 3, and so do 13.
    const size_t needed = CurrentLevelCount() / SagaMapAreaController::nodesPerArea + 1;
    Object& content = ContentPanel->Owner();
    while (areas.size() < needed) {
        const auto area = AreaPrefabsList[areas.size() % AreaPrefabsList.size()].Instantiate(content);
        areas.push_back(area->Owner());
        // Appended in the order of the areas, which is what makes a node's index equal its
        // level's.
        levelNodes.insert(levelNodes.end(), area->GetLevelNodes().begin(), area->GetLevelNodes().end());
    }
    for (size_t i = 0; i < areas.size(); ++i) areas[i]->SetActive(i < needed);
    if (!endCurtain) endCurtain = EndCurtainPrefab.Instantiate(content);
    // Moved to the end each time, as areas may have been added since the curtain was made.
    endCurtain->SetSiblingIndex(content.ChildCount() - 1);
}

void SagaMapController::InitNodes() {
    // Includes nodes past the last level, which hide themselves.
    for (int k = 0; k < std::ssize(levelNodes); ++k) levelNodes[k]->InitializeNode(k, *this);
}

void SagaMapController::UpdateLevelNodes() {
    for (const Handle<SagaMapLevelNode>& node : levelNodes) node->UpdateData();
}

Handle<SagaMapLevelNode> SagaMapController::PlayersNode() const {
    const int index = std::min(PlayersPlaceIndex(), static_cast<int>(levelNodes.size()) - 1);
    return index < 0 ? Handle<SagaMapLevelNode>() : levelNodes[index];
}

void SagaMapController::UpdateContentPosition() {
    const Handle<SagaMapLevelNode> node = PlayersNode();
    if (!node) return;
    // The node's position is read next, so the layout has to be up to date first.
    Ui::UpdateLayout();
    MapViewport->CenterOn(*node->Get<UiRect>());
}

void SagaMapController::ShowPreview(int levelIndex) { levelPreviewPopup->ShowPopup(levelIndex); }
