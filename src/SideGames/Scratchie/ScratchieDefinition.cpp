/*
 * Fills one card with characters and counts those found. Init picks a layout and tries its spots
 * in random order, recording each filled spot in currentSpawners, the list that the counting and
 * the recycling then work from.
 */
#include "SideGames/Scratchie/ScratchieDefinition.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "SideGames/Scratchie/ScratchieObjectSpawner.h"
#include "SideGames/Scratchie/UI_ScratchieObject.h"

REGISTER_COMPONENT(ScratchieDefinition);

void ScratchieDefinition::Describe(Schema<ScratchieDefinition>& schema) {
    schema.Field("scratchImage", &ScratchieDefinition::scratchImage)
        .Field("layouts", &ScratchieDefinition::layouts);
}

int ScratchieDefinition::Init(int numElements, const std::vector<PNL_Scratchie::RewardDefinition>& rewards) {
    currentLayoutIndex = VaskUtils::GetRandomIndex(layouts);
    const Handle<Object> chosen = VaskUtils::At(layouts, currentLayoutIndex);
    for (const Handle<Object>& layout : layouts) layout->SetActive(layout == chosen);

    const auto wanted = std::min<std::ptrdiff_t>(numElements, std::ssize(rewards));
    std::vector<AssetRef<Sprite>> usedSprites;
    currentSpawners.clear();
    // The list's size is also the index of the next reward, so a spot without an unused sprite is
    // skipped without using up a reward. With 4 wanted and 3 rewards the loop stops at 3 spots.
    for (const auto& spot : VaskUtils::Shuffled(chosen->GetAllBelow<ScratchieObjectSpawner>())) {
        if (std::ssize(currentSpawners) >= wanted) break;
        const AssetRef<Sprite> sprite = spot->CanSpawn(usedSprites);
        if (!sprite) continue;
        usedSprites.push_back(sprite);
        spot->SpawnObject(*this, rewards[currentSpawners.size()], sprite);
        currentSpawners.push_back(spot);
    }
    return currentLayoutIndex;
}

int ScratchieDefinition::NumRevealed() const {
    const auto isFound = [](const auto& spot) { return spot->SpawnInstance()->IsRevealed(); };
    return static_cast<int>(std::ranges::count_if(currentSpawners, isFound));
}

void ScratchieDefinition::OnRecycle() {
    PooledObject::OnRecycle();
    // The list is emptied before the characters go, so NumRevealed cannot reach a spot whose
    // instance is gone.
    for (const auto& spot : std::exchange(currentSpawners, {})) spot->RecycleObject();
}
