/*
 * Turns a pencil's price into text: a localised word if it is free, otherwise its class's coin
 * cost in digits.
 */
#include "Screens/Pencils/PencilPrice.h"

#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/Localisation/LocManager.h"
#include "Game/Game.h"
#include "LevelPlay/Pencils/Pencil.h"

std::string PriceText(const Pencil& pencil) {
    if (pencil.free) return Quorvant::LocManager::Instance()->Get(LocIDs::Free);
    return std::to_string(Tandrel::Game::GetClassData(pencil).coinCost);
}
