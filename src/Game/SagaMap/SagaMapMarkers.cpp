/*
 * Places two markers by the player's node: one stands on the node, the other follows it only
 * sideways. Both ask the controller for the node in each late frame, and wait until it reports
 * that setup is finished, since node positions are not settled before. The character is made when
 * first needed and destroyed on disabling.
 */
#include "Game/SagaMap/SagaMapMarkers.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Foundation/Utilities/Collections.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/SagaMapController.h"
#include "Game/SagaMap/SagaMapLevelNode.h"
#include "LevelPlay/Player/CharacterArt.h"

REGISTER_COMPONENT(SagaMapCharacterProgression);
REGISTER_COMPONENT(SagaMapTrainProgression);

void SagaMapCharacterProgression::Describe(Schema<SagaMapCharacterProgression>& schema) {
    schema.Field("mapController", &SagaMapCharacterProgression::mapController)
        .Field("characterContainerParent", &SagaMapCharacterProgression::characterContainerParent)
        .Field("characterScale", &SagaMapCharacterProgression::characterScale);
}

void SagaMapCharacterProgression::OnLateFrame() {
    if (!mapController->FinishedSetup()) return;
    const Handle<SagaMapLevelNode> node = mapController->PlayersNode();
    if (!node) return;
    // Spawned once for each enabling, so the costume stays that of the level found then, even if
    // the player's place moves on.
    if (characterContainerParent && !characterContainer) SpawnCharacter(node->LevelID());
    Owner().SetPosition(node->Owner().Position());
}

void SagaMapCharacterProgression::SpawnCharacter(int levelIndex) {
    // Reached only with a node in hand, which means that the sketchbook exists and has a level.
    const LevelData& level = VaskUtils::At(Tandrel::Game::Inst->CurrentSketchbook()->levelPaths, levelIndex);
    const Handle<CharacterArt> art = level.CharacterArt().Instantiate(characterContainerParent);
    characterContainer = art->Owner();
    characterContainer->SetLocalScale(Vec3(characterScale, characterScale, 1));
    characterContainer->SetLayerOfTree(Owner().Layer());
    art->SkeleRenderer()->inCanvas = true;
    art->Anim()->Play("Idle");
}

void SagaMapCharacterProgression::OnDisable() {
    if (characterContainer) characterContainer->Destroy();
    // Emptied so that the next enabling spawns a character for the level that is current by then.
    characterContainer = {};
}

void SagaMapTrainProgression::Describe(Schema<SagaMapTrainProgression>& schema) {
    schema.Field("mapController", &SagaMapTrainProgression::mapController)
        .Field("art", &SagaMapTrainProgression::art)
        .Field("edgeBufferDistance", &SagaMapTrainProgression::edgeBufferDistance);
}

void SagaMapTrainProgression::OnLateFrame() {
    if (!mapController->FinishedSetup()) return;
    const Handle<SagaMapLevelNode> node = mapController->PlayersNode();
    // Comes before the return, so that the art is hidden without a node and shown again once there
    // is one.
    art->SetActive(static_cast<bool>(node));
    if (!node) return;
    // Measured each frame, as the window may be resized.
    const Camera& camera = *CameraExtension::GetUICamera();
    // The sign of the authored distance makes no difference.
    const float buffer = std::abs(edgeBufferDistance);
    const float left = camera.ViewportToWorld(Vec3(0, 0, 0)).x + buffer;
    const float right = camera.ViewportToWorld(Vec3(1, 1, 0)).x - buffer;
    // With limits of -4 and 4, a node at x 7 puts the marker at 4, and one at 2 leaves it at 2.
    // The height is kept.
    Owner().SetPosition(
        Vec2(std::max(left, std::min(node->Owner().Position().x, right)), Owner().Position().y));
}
