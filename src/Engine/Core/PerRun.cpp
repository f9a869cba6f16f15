#include "Engine/Core/PerRun.h"

#include <vector>

namespace {

std::vector<PerRunBase*>& InUse() {
    static std::vector<PerRunBase*> inUse;
    return inUse;
}

}  // namespace

void PerRunBase::Remember() { InUse().push_back(this); }

void PerRunBase::ResetAll() {
    // A destructor may bring another value back into use, which then takes its turn again.
    while (!InUse().empty()) {
        PerRunBase* last = InUse().back();
        InUse().pop_back();
        last->Reset();
    }
}
