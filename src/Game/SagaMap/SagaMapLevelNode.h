#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class Label;
class SagaMapController;

/// One level's stop on the saga map.
class SagaMapLevelNode : public Component {
public:
    static void Describe(Schema<SagaMapLevelNode>& schema);

    void InitializeNode(int id, Handle<SagaMapController> controller);
    /// Shows the level's stars and lock, or hides the node when the sketchbook ends before it.
    void UpdateData();
    void BtnShowPreview();
    int LevelID() const { return levelID; }

private:
    Handle<Label> textElement;
    std::vector<Handle<Object>> starFills, hiddenObjectsWhenLocked, visibleObjectsWhenLocked;

    int levelID = 0;
    Handle<SagaMapController> mapController;
};
