/*
 * Gives a hiding spot its character. On loading, the spot collects the images that may cover it;
 * then the card asks CanSpawn for an unused sprite and passes it to SpawnObject, and RecycleObject
 * takes the character back.
 */
#include "SideGames/Scratchie/ScratchieObjectSpawner.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "SideGames/Scratchie/UI_ScratchieObject.h"

REGISTER_COMPONENT(ScratchieObjectSpawner);

void ScratchieObjectSpawner::Describe(Schema<ScratchieObjectSpawner>& schema) {
    schema.Field("possibleSpawns", &ScratchieObjectSpawner::possibleSpawns);
}

void ScratchieObjectSpawner::OnLoaded() {
    if (possibleSpawns.empty()) Fail("A hiding spot needs a character in possibleSpawns");
    const Handle<Object> parent = Owner().Parent();
    // Only later siblings count: at index 2 of 5 children, the spot looks at 3 and 4.
    for (int i = Owner().SiblingIndex() + 1; parent && i < parent->ChildCount(); ++i)
        if (const auto image = parent->Child(i)->Get<Image>()) possibleObstructions.push_back(image);
}

// An empty result means that each sprite of the first listed character is already on the card.
// OnLoaded has made sure that there is a first one.
AssetRef<Sprite> ScratchieObjectSpawner::CanSpawn(const std::vector<AssetRef<Sprite>>& usedSprites) const {
    for (const AssetRef<Sprite>& sprite : VaskUtils::Shuffled(possibleSpawns.front()->characterSprites))
        if (std::ranges::count(usedSprites, sprite) == 0) return sprite;
    return {};
}

void ScratchieObjectSpawner::SpawnObject(const ScratchieDefinition& card,
                                         PNL_Scratchie::RewardDefinition reward, AssetRef<Sprite> sprite) {
    const Vec2 point = VaskUtils::GetRandomPointInside(Get<UiRect>()->Area());
    spawnInstance = Pooling::Spawn(possibleSpawns.front(), &Owner());
    spawnInstance->Get<UiRect>()->SetAnchoredPosition(point);
    spawnInstance->Init(card, possibleObstructions, reward, std::move(sprite));
}

void ScratchieObjectSpawner::RecycleObject() {
    // Does nothing for a spot that holds no character.
    if (const auto character = std::exchange(spawnInstance, nullptr)) character->Recycle();
}
