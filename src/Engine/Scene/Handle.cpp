/*
 * Gives each tracked thing a slot and that slot's current generation. The destructor raises the
 * generation, so handles to the old target no longer match when the slot is used again.
 */
#include "Engine/Scene/Handle.h"

#include "Engine/Core/Failure.h"
#include "Engine/Scene/TypeName.h"

namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    auto& generations = TrackedId::generations;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        // Generations start at 1, because 0 marks an empty id.
        generations.push_back(1);
    }
    trackedId = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++TrackedId::generations[trackedId.slot];
    freeSlots.push_back(trackedId.slot);
}

void FailEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    Fail("A reference to a {} is empty: it was never set, or its target is destroyed", name);
}
