/*
 * Fills in a character's bubble with the reward that the character itself carries, so the spot
 * must have spawned its character before Init is called.
 */
#include "SideGames/Scratchie/UI_ScratchieReward.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Label.h"
#include "SideGames/Scratchie/ScratchieObjectSpawner.h"
#include "SideGames/Scratchie/UI_ScratchieObject.h"

REGISTER_COMPONENT(UI_ScratchieReward);

void UI_ScratchieReward::Describe(Schema<UI_ScratchieReward>& schema) {
    schema.Field("collectedObject", &UI_ScratchieReward::collectedObject)
        .Field("missedObject", &UI_ScratchieReward::missedObject)
        .Field("typeObjects", &UI_ScratchieReward::typeObjects)
        .Field("quantityText", &UI_ScratchieReward::quantityText);
}

void UI_ScratchieReward::Init(Handle<ScratchieObjectSpawner> spot, bool collected) {
    spawner = spot;
    collectedObject->SetActive(collected);
    missedObject->SetActive(!collected);
    const PNL_Scratchie::RewardDefinition& reward = spot->SpawnInstance()->Reward();
    // The reward type's number picks the icon, so the list must keep the enum's order. Type 1
    // turns on the second icon and turns off the others.
    for (int i = 0; i < std::ssize(typeObjects); ++i)
        typeObjects[i]->SetActive(i == static_cast<int>(reward.type));
    quantityText->SetText(std::to_string(reward.quantity));
}
