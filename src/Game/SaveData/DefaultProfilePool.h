#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/SaveData/DataProfileType.h"

namespace Quorvant::SaveData {

/// One default profile for each profile class.
class DefaultProfilePool {
public:
    struct PoolEntry {
        DataProfileType type;
        std::shared_ptr<DataProfile> profile;
    };

    DefaultProfilePool() = default;
    explicit DefaultProfilePool(const std::vector<PoolEntry>& entries) { AddProfiles(entries); }

    /// Stores each profile under its entry's class, replacing what was there.
    void AddProfiles(const std::vector<PoolEntry>& entries);
    /// Stores the profile under its own class.
    void AddProfile(const std::shared_ptr<DataProfile>& profile);
    void Clear() { contents.clear(); }

    std::vector<PoolEntry> GetAssociations() const;
    /// The profile stored under that class, or null.
    std::shared_ptr<DataProfile> GetAssociation(const ProfileClass& profileType) const;
    template <class Profile>
    std::shared_ptr<Profile> GetAssociation() const {
        return std::dynamic_pointer_cast<Profile>(GetAssociation(ProfileClass::Of<Profile>()));
    }

private:
    std::map<const ProfileClass*, std::shared_ptr<DataProfile>> contents;
};

}  // namespace Quorvant::SaveData
