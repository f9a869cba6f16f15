/*
 * Sorts the pencil templates for display, indexes them by name id, and keeps the player's
 * selection both as a position in the sorted list and as an id in the profile. BuildPencilTables
 * comes first: it fills the lookup before it searches for the current position, because that
 * search resolves the saved id through the lookup. Ownership and the selected id come from the
 * profile, while coin costs come from the class data of the pencil's rarity.
 */
#include <algorithm>

#include "Foundation/Localisation/LocIDs.h"
#include "Game/GameState.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Log.h"

namespace Tandrel {
namespace {

constexpr LocIDs defaultPencil = LocIDs::pencil_gray;

// Tuples compare from left to right and false sorts before true, so the negated flags put pencils
// that have the property first. A pencil unlocked in play gives (true, false, ...) and lands after
// the initially unlocked ones but before a locked one with (true, true, ...). Rarity and then coin
// cost settle the rest.
auto DisplayOrder(const Template<Pencil>& pencil) {
    return std::tuple(!pencil->initiallyUnlocked, !pencil->Unlocked(), !pencil->free, pencil->rarity,
                      Game::GetClassData(*pencil).coinCost);
}

}  // namespace

void Game::BuildPencilTables() {
    gameState->pencilLookup.clear();
    for (const Template<Pencil>& pencil : pencils) {
        if (!gameState->pencilLookup.emplace(pencil->nameId, pencil).second)
            Log::Error("The pencil '{}' has the id {}, which an earlier one has too", pencil.Path(),
                       NameOf(pencil->nameId));
    }
    sortedPencils = pencils;
    // Pencils with equal keys keep their order from the source list.
    std::ranges::stable_sort(sortedPencils, {}, DisplayOrder);
    FindCurrentPencilIndex();

    const auto owned = [](const Template<Pencil>& pencil) {
        return pencil->Unlocked() && pencil->Purchased();
    };
    if (std::ranges::any_of(sortedPencils, owned)) Pencil::SetAtLeastOneBought(true);
}

void Game::FindCurrentPencilIndex() {
    const auto found = std::find(sortedPencils.begin(), sortedPencils.end(), CurrentPencilPrefab());
    // Without a match the index keeps its former value.
    if (found != sortedPencils.end()) currentPencilIndex = static_cast<int>(found - sortedPencils.begin());
}

const std::map<LocIDs, Template<Pencil>>& Game::PencilLookup() { return gameState->pencilLookup; }

LocIDs Game::CurrentPencilId() {
    const LocIDs saved = Data().currentPen;
    return saved == LocIDs::Grey_Pencil ? defaultPencil : saved;
}

void Game::SetCurrentPencilId(LocIDs id) {
    // An id that no pencil has leaves the selection where it was.
    const auto found =
        std::ranges::find(sortedPencils, id, [](const Template<Pencil>& pen) { return pen->nameId; });
    if (found != sortedPencils.end()) currentPencilIndex = static_cast<int>(found - sortedPencils.begin());
    Data().currentPen = id;
    Data().Save();
}

Template<Pencil> Game::CurrentPencilPrefab() {
    const auto& lookup = PencilLookup();
    if (lookup.empty()) return {};
    // The saved id is tried first, then the default, and the first pencil serves when the lookup
    // has neither.
    for (LocIDs id : {CurrentPencilId(), defaultPencil})
        if (lookup.contains(id)) return lookup.at(id);
    return Inst->Pencils().front();
}

PenClassData Game::GetClassData(const Pencil& pen) {
    if (!Inst) return {Rarity{-404}, 0, 9999};
    const auto found = Inst->classDataLookup.find(pen.rarity);
    return found == Inst->classDataLookup.end() ? Inst->defaultPenClassData : found->second;
}

int Game::FindNumberOfPensOwned() {
    if (PencilLookup().empty()) {
        Log::Error("No pencil lookup collection to determine number of pens owned");
        return 0;
    }
    // This counts the profile's purchase records, not the templates.
    return static_cast<int>(
        std::ranges::count_if(Data().PenLookup(), [](const auto& entry) { return entry.second.purchased; }));
}

}  // namespace Tandrel
