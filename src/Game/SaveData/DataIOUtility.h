#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Game/SaveData/DataProcessor.h"
#include "Game/SaveData/DataProfileType.h"

/// Moves profiles to and from files. Failures raise exceptions.
namespace Quorvant::SaveData::DataIOUtility {

/// The path of `name`.`extension` under the player's data folder, with slashes only.
std::string GetStoragePath(std::string_view name, std::string_view extension, std::string_view subDirectory);

/// Raised for a file that cannot be read or is damaged. The message starts with the file's path.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A new profile read from the file through the stages, or null when there is no such file. A file that
/// cannot be read, is damaged, is too large, or is empty while stages would undo it raises `UnreadableFile`.
/// While it is read the profile is named after the file, so that what its reading logs names the file.
std::shared_ptr<DataProfile> LoadProfile(const std::string& filePath, const ProfileClass& profileType,
                                         const DataProcessingBlock& processingBlock);
template <class Profile>
std::shared_ptr<Profile> LoadProfile(const std::string& filePath,
                                     const DataProcessingBlock& processingBlock) {
    return std::static_pointer_cast<Profile>(
        LoadProfile(filePath, ProfileClass::Of<Profile>(), processingBlock));
}

/// Replaces the file whole, so that any failure leaves the previous save as it was.
void SaveProfile(const std::string& filePath, DataProfile& profile,
                 const DataProcessingBlock& processingBlock);

/// A copy of the serialised members of `base`; null, with an error line, when it is not a `profileType`.
std::shared_ptr<DataProfile> CloneProfileFromBase(DataProfile& base, const ProfileClass& profileType);

}  // namespace Quorvant::SaveData::DataIOUtility
