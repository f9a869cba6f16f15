/*
 * Holds at most one profile and takes it through loading, saving and closing. The first request
 * loads it; while it is open it is marked as managed, and its own save requests come back here
 * through a subscription that closing removes. Failures to load, save or delete are logged and
 * returned as null or false, while misuse, such as asking for the wrong type, throws.
 */
#include "Game/SaveData/DataManager.h"

#include <stdexcept>

#include "Game/SaveData/DataIOUtility.h"
#include "Platform/Files.h"
#include "Platform/Log.h"

namespace Quorvant::SaveData {
namespace {

constexpr std::string_view managerName = "DataManager";

}  // namespace

DataManager::~DataManager() {
    // A failed save leaves the profile open, so the second call closes it unsaved; otherwise its
    // subscription would still point at a destroyed manager.
    if (loadedProfile && !CloseProfile(settings.saveActiveOnDestroy)) CloseProfile(/*saveBeforeClose=*/false);
}

std::shared_ptr<DataProfile> DataManager::GetProfile(const ProfileClass& profileType) {
    // A failed load leaves no profile, so the next request tries again.
    if (!loadedProfile && !EstablishProfileObject(profileType)) return nullptr;
    if (!profileType.includes(loadedProfile.get())) {
        throw std::logic_error(fmt::format("{0} is unable to load the profile '{1}' as the type '{2}'",
                                           managerName, loadedProfile->name, profileType.name));
    }
    return loadedProfile;
}

bool DataManager::EstablishProfileObject(const ProfileClass& profileType) {
    loadFailure.clear();
    try {
        loadedProfile = LoadOrCreate(profileType);
    } catch (const std::exception& failure) {
        // A damaged save ends here and not in a new profile, so nothing is loaded that could be
        // saved over it.
        loadFailure = failure.what();
        Log::Error("{0} is unable to load a profile of type '{1}'. ERROR: {2}", managerName, profileType.name,
                   failure.what());
        return false;
    }
    // Happens when the profile to start from is not of the requested type.
    if (!loadedProfile) {
        loadFailure = "there is no profile to start from";
        Log::Error("{0} was unable to retrieve data for the profile. Something went wrong", managerName);
        return false;
    }
    // Until now the name was the full storage path, for messages while reading.
    loadedProfile->name = settings.dataFileName;
    loadedProfile->SetIsManaged(true);
    loadedProfile->SubscribeOnSaveProfile(
        this, [this](DataProfile& profile) { return ManageRemoteSaveCallback(profile); });
    return true;
}

std::shared_ptr<DataProfile> DataManager::LoadOrCreate(const ProfileClass& profileType) const {
    // With an override the saved file is not even read, yet later saves still go to its path.
    DataProfile* base = settings.debugOverrideDataProfile.get();
    if (!base) {
        if (auto saved = DataIOUtility::LoadProfile(StoragePath(), profileType, settings.processingBlock))
            return saved;
        base = settings.defaultDataProfile.get();
    }
    auto profile = base ? DataIOUtility::CloneProfileFromBase(*base, profileType) : profileType.create();
    if (profile) {
        // Loading from a file does both of these steps itself; a cloned or new profile needs them
        // here.
        profile->name = StoragePath();
        profile->ProcessPostDeserialisation();
    }
    return profile;
}

bool DataManager::SaveProfile() {
    if (!loadedProfile) {
        Log::Error("{0} is unable to save the active profile as there is no active profile", managerName);
        return false;
    }
    // With saving switched off this counts as success, so closing still works, but OnSaved is not
    // raised.
    if (!settings.processProfileSaves) return true;
    try {
        DataIOUtility::SaveProfile(StoragePath(), *loadedProfile, settings.processingBlock);
    } catch (const std::exception& failure) {
        Log::Error("{0} is unable to save the profile '{1}' as an error occurred. ERROR: {2}", managerName,
                   loadedProfile->name, failure.what());
        OnSaveFailed.Raise(failure.what());
        return false;
    }
    OnSaved.Raise();
    return true;
}

bool DataManager::ManageRemoteSaveCallback(DataProfile& profile) {
    if (&profile != loadedProfile.get()) {
        throw std::logic_error(fmt::format(
            "{0} was unable to handle the remote saving of '{1}' as it is not the loaded profile. "
            "This should not happen",
            managerName, profile.name));
    }
    return SaveProfile();
}

bool DataManager::CloseProfile(bool saveBeforeClose) {
    if (!loadedProfile) return false;
    if (saveBeforeClose && !SaveProfile()) {
        Log::Error("{0} was unable to save the profile '{1}' while closing it. Profile was not closed",
                   managerName, loadedProfile->name);
        // Keeps the profile and its unsaved changes, so that the caller can try again or close
        // without saving.
        return false;
    }
    // Others may still hold the profile after it is let go here, and its saves must no longer
    // reach this manager.
    loadedProfile->UnsubscribeOnSaveProfile(this);
    loadedProfile->SetIsManaged(false);
    loadedProfile = nullptr;
    return true;
}

bool DataManager::DeleteProfileData() {
    const std::string path = StoragePath();
    try {
        // When Remove returns false, the folder decides: for a/b/slot.dat the result is whether
        // a/b exists. A loaded profile is left alone, so a later save writes the file again.
        return Platform::Files::Remove(path) || Platform::Files::Exists(path.substr(0, path.rfind('/')));
    } catch (const std::exception& failure) {
        Log::Error("Unable to clear the file at '{0}'. ERROR: {1}", path, failure.what());
        return false;
    }
}

// True also for a loaded profile that has never been saved.
bool DataManager::HasProfileData() const { return loadedProfile || Platform::Files::Exists(StoragePath()); }

std::string DataManager::StoragePath() const {
    return DataIOUtility::GetStoragePath(settings.dataFileName, settings.dataStorageExtension,
                                         settings.dataStorageSubDirectory);
}

}  // namespace Quorvant::SaveData
