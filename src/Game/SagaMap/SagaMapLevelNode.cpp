/*
 * Ties one map node to a level index and shows that level's number, stars and lock. InitializeNode
 * has to come first, as it stores the index and the controller that updates and presses rely on;
 * UpdateData can then be repeated whenever progress or the lock changes.
 */
#include "Game/SagaMap/SagaMapLevelNode.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Label.h"
#include "Game/SagaMap/LevelStanding.h"
#include "Game/SagaMap/SagaMapController.h"

REGISTER_COMPONENT(SagaMapLevelNode);

void SagaMapLevelNode::Describe(Schema<SagaMapLevelNode>& schema) {
    schema.Field("textElement", &SagaMapLevelNode::textElement)
        .Field("starFills", &SagaMapLevelNode::starFills)
        .Field("hiddenObjectsWhenLocked", &SagaMapLevelNode::hiddenObjectsWhenLocked)
        .Field("visibleObjectsWhenLocked", &SagaMapLevelNode::visibleObjectsWhenLocked)
        .Operation("BtnShowPreview", &SagaMapLevelNode::BtnShowPreview);
}

void SagaMapLevelNode::InitializeNode(int id, Handle<SagaMapController> controller) {
    levelID = id;
    mapController = controller;
    textElement->SetText(std::to_string(LevelNumber(id)));
    Owner().SetName(fmt::format("MapNode{}", id + 1));
    UpdateData();
}

void SagaMapLevelNode::UpdateData() {
    const bool hasLevel = levelID < CurrentLevelCount();
    Owner().SetActive(hasLevel);
    // With 8 levels, nodes 8 to 11 of the second area stop here.
    if (!hasLevel) return;
    ShowStars(StarsOfLevel(levelID), starFills);
    ShowLock(IsLevelOpen(levelID), visibleObjectsWhenLocked, hiddenObjectsWhenLocked);
}

void SagaMapLevelNode::BtnShowPreview() { mapController->ShowPreview(levelID); }
