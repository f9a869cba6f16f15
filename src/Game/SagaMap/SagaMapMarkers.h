#pragma once

#include "Engine/Scene/Component.h"

class SagaMapController;

/// The character, in that level's costume, standing on the node of the player's place.
class SagaMapCharacterProgression : public Component {
public:
    static void Describe(Schema<SagaMapCharacterProgression>& schema);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void SpawnCharacter(int levelIndex);

    Handle<SagaMapController> mapController;
    Handle<Object> characterContainerParent;
    float characterScale = 40;  // canvas units for each of the world's

    Handle<Object> characterContainer;
};

/// Keeps level with the player's node from side to side, but never leaves the screen.
class SagaMapTrainProgression : public Component {
public:
    static void Describe(Schema<SagaMapTrainProgression>& schema);

private:
    void OnLateFrame() override;

    Handle<SagaMapController> mapController;
    /// What is hidden while there is no such node.
    Handle<Object> art;
    float edgeBufferDistance = 0;  // world units
};
