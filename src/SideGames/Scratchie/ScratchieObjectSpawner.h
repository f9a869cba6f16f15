#pragma once

#include "Engine/Assets/Asset.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"

class Image;
class Sprite;
class UI_ScratchieObject;

/// A spot on a card. A character may hide with its bottom left corner anywhere in this rectangle, behind the
/// images that are this object's later siblings.
class ScratchieObjectSpawner : public Component {
public:
    static void Describe(Schema<ScratchieObjectSpawner>& schema);

    /// A random one of its character's sprites that is not yet used, or none.
    AssetRef<Sprite> CanSpawn(const std::vector<AssetRef<Sprite>>& usedSprites) const;
    void SpawnObject(const ScratchieDefinition& card, PNL_Scratchie::RewardDefinition reward,
                     AssetRef<Sprite> sprite);
    void RecycleObject();
    Handle<UI_ScratchieObject> SpawnInstance() const { return spawnInstance; }

private:
    void OnLoaded() override;

    std::vector<Template<UI_ScratchieObject>> possibleSpawns;  // only the first is used
    std::vector<Handle<Image>> possibleObstructions;
    Handle<UI_ScratchieObject> spawnInstance;
};
