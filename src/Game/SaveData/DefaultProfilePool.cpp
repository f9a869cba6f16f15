/*
 * Maps each profile class to a shared default profile, keyed by the address of the class
 * description, which works because `Of` returns the same object for a class each time.
 */
#include "Game/SaveData/DefaultProfilePool.h"

namespace Quorvant::SaveData {

void DefaultProfilePool::AddProfiles(const std::vector<PoolEntry>& entries) {
    for (const PoolEntry& entry : entries) contents[entry.type] = entry.profile;
}

void DefaultProfilePool::AddProfile(const std::shared_ptr<DataProfile>& profile) {
    // Null is ignored, and an unregistered class makes `OfProfile` throw.
    if (profile) contents[&ProfileClass::OfProfile(*profile)] = profile;
}

std::vector<DefaultProfilePool::PoolEntry> DefaultProfilePool::GetAssociations() const {
    std::vector<PoolEntry> entries;
    // The order follows the addresses of the keys, not the order of adding.
    for (const auto& [type, profile] : contents) entries.push_back({type, profile});
    return entries;
}

std::shared_ptr<DataProfile> DefaultProfilePool::GetAssociation(const ProfileClass& profileType) const {
    const auto found = contents.find(&profileType);
    return found == contents.end() ? nullptr : found->second;
}

}  // namespace Quorvant::SaveData
