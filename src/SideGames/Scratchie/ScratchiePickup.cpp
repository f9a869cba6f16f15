/*
 * Pays out a lucky ticket on the player's touch; `collected` is set before anything else, so
 * further touches pay nothing until the pickup is enabled again.
 */
#include "SideGames/Scratchie/ScratchiePickup.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Collider.h"
#include "Game/Game.h"
#include "Screens/InLevel/PNL_HUD.h"

REGISTER_COMPONENT(ScratchiePickup);

void ScratchiePickup::OnTriggerBegin(Collider& other) {
    if (collected || !other.Owner().HasTag("Player")) return;
    collected = true;
    Owner().SetActive(false);
    Audio::Play("Pickup_Ticket");
    PNL_HUD::Inst->ScratchieFlyout(Owner().Position());
    Tandrel::Game::AddLuckyTickets(1);
}
