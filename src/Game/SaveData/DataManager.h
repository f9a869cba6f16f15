#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Signal.h"
#include "Game/SaveData/DataProcessor.h"
#include "Game/SaveData/DataProfileType.h"

namespace Quorvant::SaveData {

/// Keeps the run's one profile: loads or creates it on first request and writes it whenever it asks.
class DataManager {
public:
    static constexpr std::string_view RESOURCES_FILE_LOCATION = "SaveData/DataManager";

    struct Settings {
        static void Describe(Schema<Settings>& schema);
        /// The authored settings at `RESOURCES_FILE_LOCATION`, or these defaults when there are none.
        static Settings Authored();

        std::string dataStorageSubDirectory = "SaveData/";
        std::string dataFileName = "default";
        std::string dataStorageExtension = "data";
        /// The loaded profile is saved when the manager goes.
        bool saveActiveOnDestroy = true;
        /// When off, every save succeeds without writing.
        bool processProfileSaves = true;
        DataProcessingBlock processingBlock;
        /// Copied for a new player.
        std::shared_ptr<DataProfile> defaultDataProfile;
        /// Copied in place of reading the file. Saves still write the file.
        std::shared_ptr<DataProfile> debugOverrideDataProfile;
    };

    /// The manager of this run, made from the authored settings on first use.
    static DataManager& Instance();
    static bool HasInstance();

    explicit DataManager(Settings settings) : settings(std::move(settings)) {}
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;
    ~DataManager();

    /// The profile, loaded or created by the first call. Null when the file cannot be read, which leaves it
    /// untouched. Raises an exception when the loaded profile is of another class.
    std::shared_ptr<DataProfile> GetProfile(const ProfileClass& profileType);
    template <class Profile>
    std::shared_ptr<Profile> GetProfile() {
        return std::static_pointer_cast<Profile>(GetProfile(ProfileClass::Of<Profile>()));
    }

    /// Writes the loaded profile. A failure is logged, raises `OnSaveFailed` and gives false.
    bool SaveProfile();
    /// Releases the profile. False when there is none, or when the save failed and so it stays loaded.
    bool CloseProfile(bool saveBeforeClose);
    /// Deletes the save file; false when its folder is missing or the file cannot be deleted.
    bool DeleteProfileData();

    bool HasLoadedProfile() const { return loadedProfile != nullptr; }
    /// Why the profile could not be loaded, as the file's path and the cause; empty after a load that worked.
    const std::string& LoadFailure() const { return loadFailure; }
    /// A profile is loaded or the save file exists.
    bool HasProfileData() const;
    std::string StoragePath() const;

    Settings settings;
    /// With the path and the cause.
    Signal<const std::string&> OnSaveFailed;
    /// After each save that was written.
    Signal<> OnSaved;

private:
    bool EstablishProfileObject(const ProfileClass& profileType);
    std::shared_ptr<DataProfile> LoadOrCreate(const ProfileClass& profileType) const;
    bool ManageRemoteSaveCallback(DataProfile& profile);

    std::shared_ptr<DataProfile> loadedProfile;
    std::string loadFailure;
};

}  // namespace Quorvant::SaveData
