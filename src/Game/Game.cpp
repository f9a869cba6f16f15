/*
 * Loads, guards and resets the player's profile, and readies the game controller around it. The
 * profile, its state and its failure text live in `gameState` and not in the component, so the
 * static accessors do not need a `Game` to hold them. `Data` and `IsSaveDataValid` both load on
 * first use through `LoadData`. `OnWake` derives stars, position and pencil tables from the
 * profile, `OnStart` then pays what is owed and fills the counters, and `ResetSaveData` unloads
 * the profile and runs both again.
 */
#include "Game/Game.h"

#include "Engine/Assets/Node.h"
#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/UI/Binding/IntField.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/GameState.h"
#include "Game/SaveData/DataManager.h"
#include "Game/SaveData/SaveProfile.h"
#include "Game/Store.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "Platform/Files.h"
#include "Platform/Log.h"
#include "Services/Reporting/DiagnosticsManager.h"

namespace Tandrel {

using Quorvant::Diagnostics::DiagnosticsManager;
using Quorvant::SaveData::DataManager;
using Quorvant::SaveData::DataProfile;

REGISTER_COMPONENT(Game);

void Game::Describe(Schema<Game>& schema) {
    schema.Field("diagnosticsManager", &Game::diagnosticsManager)
        .Field("seasonDefinitions", &Game::seasonDefinitions)
        .Field("challengeSeasonDefinition", &Game::challengeSeasonDefinition)
        .Field("newFtueSketchbook", &Game::newFtueSketchbook)
        .Field("characterArtAssignments", &Game::characterArtAssignments)
        .Field("pencils", &Game::pencils)
        .Field("ownedFromStart", &Game::ownedFromStart)
        .Field("penClassData", &Game::penClassData)
        .Field("defaultPenClassData", &Game::defaultPenClassData)
        .Field("playerPrefab", &Game::playerPrefab)
        .Field("cannonPfx", &Game::cannonPfx)
        .Field("levelTransitionTime", &Game::levelTransitionTime)
        .Field("deathSceneRestartDelay", &Game::deathSceneRestartDelay)
        .Field("undrawableFlashes", &Game::undrawableFlashes)
        .Field("undrawableFlashTime", &Game::undrawableFlashTime)
        .Field("undrawableFlashColor", &Game::undrawableFlashColor)
        .Field("leadMultiplierFor2Stars", &Game::leadMultiplierFor2Stars)
        .Field("leadMultiplierFor3Stars", &Game::leadMultiplierFor3Stars)
        .Field("coinsPerStar", &Game::coinsPerStar)
        .Field("hintPulseSpeed", &Game::hintPulseSpeed)
        .Field("hintDrawSpeed", &Game::hintDrawSpeed)
        .Field("hintReplayDelay", &Game::hintReplayDelay)
        .Operation("ResetSaveData", [](Game&) { ResetSaveData(); })
        .Operation("ManuallyUnlockCurrentSketchbook", &Game::ManuallyUnlockCurrentSketchbook, Caller::Code)
        .Operation("ManuallyUnlockCurrentSeason", &Game::ManuallyUnlockCurrentSeason)
        .Operation("SetNewFtueSketchbook", &Game::SetNewFtueSketchbook)
        .Operation("ResetAudio", &Game::ResetAudio);
}

void Game::OnWake() {
    Inst = this;
    RegisterDiagnostics();
    WatchSaves();
    // Filled before the profile is checked, so it is there without one too. A later entry for the
    // same rarity replaces an earlier one.
    for (const PenClassData& classData : penClassData) classDataLookup[classData.classification] = classData;
    if (!IsSaveDataValid()) return;

    CheckForSerialisationUpdates();
    // The order matters: this finds `lowestUnfinishedSeason`, which picks the season, and
    // `FindSeasonEntryPoint` then moves within that season. With no unfinished season the first
    // one is chosen.
    UpdateStarSystem();
    SetCurrentSeasonIndex(lowestUnfinishedSeason.value_or(0));
    FindSeasonEntryPoint();
    UpdateLastUnlockedLevelIndex();
    BuildPencilTables();
}

void Game::OnStart() {
    if (!IsSaveDataValid()) return;
    // Comes before the counters are filled, so that they include what an earlier run left owed.
    SettleOwed();
    if (DrawingManager::Inst) DrawingManager::Inst->SpawnPencil(CurrentPencilPrefab());
    IntField::UpdateUiElement(IntField::DataField::TotalCoins, TotalCoins());
    IntField::UpdateUiElement(IntField::DataField::HintsAvailable, HintsAvailable());
    PublishTotalStars();
}

void Game::OnDestroy() {
    // Goes by the pointer and not by `Data()`, which could load a profile or fail while the game
    // is being torn down.
    if (gameState->saveData) gameState->saveData->Save();
}

void Game::RegisterDiagnostics() {
    if (!diagnosticsManager) return;
    diagnosticsManager->AssignMetaData("active_panel", []() -> DiagnosticsManager::Text {
        if (!PanelManager::Instance) return std::nullopt;
        return NameOf(PanelManager::Instance->PeekLastScreen());
    });
    // Takes member functions and lambdas alike, through `std::invoke`. The stored callback copies
    // `number` and looks up `Inst` when it runs, so it can outlive this call and reports on the
    // instance of that moment.
    const auto report = [&](const std::string& key, auto number) {
        diagnosticsManager->AssignMetaData(key, [number]() -> DiagnosticsManager::Text {
            return std::to_string(std::invoke(number, *Inst));
        });
    };
    report("overall_level_index", &Game::OverallLevelIndex);
    report("current_season_index", [](const Game&) { return CurrentSeasonIndex(); });
    report("current_sketchbook_index", &Game::CurrentSketchbookIndex);
    report("current_level_index", &Game::CurrentLevelIndex);
}

void Game::WatchSaves() {
    DataManager& manager = DataManager::Instance();
    // `ResetSaveData` runs `OnWake` again, so the earlier connections are dropped first to keep a
    // single pair of handlers.
    manager.OnSaveFailed.Disconnect(*this);
    manager.OnSaved.Disconnect(*this);
    // A save writes the whole profile, so the next one that works keeps all that this one could not.
    manager.OnSaved.Connect(*this, [this] { saveFailureShown = false; });
    manager.OnSaveFailed.Connect(*this, [this](const std::string& failure) {
        const PanelManager* panels = PanelManager::Instance ? &*PanelManager::Instance : nullptr;
        // The flag is set only once a popup can be queued, so a failure that comes before the
        // panels exist does not use up the one message.
        if (saveFailureShown || !panels || !panels->popupController) return;
        saveFailureShown = true;
        panels->popupController->PopupOrQueue({.titleLabelsID = LocIDs::Failed,
                                               .messageLabelsID = LocIDNamed("SaveDataSaveFail"),
                                               .confirmLabelsID = {LocIDs::Confirm_Ok},
                                               .popupId = PopupIDs::Default,
                                               .messageSubstrings = {failure}});
    });
}

SaveDataState Game::DataState() { return gameState->dataState; }

SaveProfile& Game::Data() {
    // The error state lasts until `ResetSaveData` puts it back to `Unloaded`; until then this
    // fails without trying the file again.
    if (DataState() == SaveDataState::Error)
        Fail("No Save Data currently exists for the application, profile couldn't be loaded");
    if (DataState() == SaveDataState::Unloaded) LoadData();
    return *gameState->saveData;
}

// The manager is fetched while the state is still `Unloaded`, so if that throws, the next access
// tries again. A throw from `GetProfile` leaves the state at `Error`.
void Game::LoadData() {
    // Settings that cannot be read are broken content, which is raised as it stands: the save is not at
    // fault.
    DataManager& manager = DataManager::Instance();
    // Until a profile has come back, so that a failure is reported once and not at every access.
    gameState->dataState = SaveDataState::Error;
    gameState->saveData = manager.GetProfile<SaveProfile>();
    gameState->dataFailure = manager.LoadFailure();
    if (gameState->saveData) gameState->dataState = SaveDataState::Loaded;

    // Done before the failure below is raised, so that diagnostics learn of `Error` as well as
    // `Loaded`.
    if (!Inst)
        Log::Error(
            "Unable to assign the DataState to the Diagnostics Manager, no Game Instance at time of request");
    else if (Inst->diagnosticsManager)
        Inst->diagnosticsManager->AssignMetaData("DataState", NameOf(DataState()));

    if (!gameState->saveData) Fail("Unable to load Save Data for application use: {}", SaveDataFailure());
    gameState->saveData->SubscribeOnSaveProfile(&gameState, [](DataProfile& profile) {
        if (!profile.IsManaged())
            Log::Error("Unable to save the player data {0}, manager has released the profile", profile.name);
        return false;
    });
}

bool Game::IsSaveDataValid() {
    try {
        if (DataState() == SaveDataState::Unloaded) LoadData();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        // Once `LoadData` has set `Error`, later calls skip the load and simply answer false, so
        // this is not logged again for the same failure.
        Log::Error("{}", failure.what());
    }
    return DataState() == SaveDataState::Loaded;
}

const std::string& Game::SaveDataFailure() { return gameState->dataFailure; }

void Game::ResetSaveData() {
    if (!PanelManager::Instance || PanelManager::Instance->PeekLastScreen() != PanelID::MainMenu)
        Fail("Currently unable to reset the live data without being on the main menu splash screen");

    DataManager& manager = DataManager::Instance();
    // A file that could not be read is moved aside. Otherwise, even if nothing was loaded yet, the
    // profile is closed and its data deleted.
    if (DataState() == SaveDataState::Error) {
        // The player's bytes are kept, whatever is wrong with them; a folder in the file's place goes too.
        const std::string path = manager.StoragePath();
        try {
            Log::Warning("The save that could not be read is kept as {}", Platform::Files::SetAside(path));
        } catch (const std::system_error& failure) {
            // A missing file leaves nothing to keep, so the reset goes on. Any other error returns
            // with the state still `Error` and the new cause in `dataFailure`.
            if (failure.code() != std::errc::no_such_file_or_directory) {
                gameState->dataFailure =
                    fmt::format("{} cannot be reset: {}", path, failure.code().message());
                return Log::Error("{}", SaveDataFailure());
            }
        }
    } else {
        manager.CloseProfile(/*saveBeforeClose=*/false);
        manager.DeleteProfileData();
    }
    // Both must change before `OnWake`, whose validity check loads a profile only from `Unloaded`.
    // A state left at `Loaded` beside a null pointer would make `Data` dereference null.
    gameState->dataState = SaveDataState::Unloaded;
    gameState->saveData = nullptr;
    // Repeats the startup steps in their usual order, to rebuild the tables and counters from the
    // new profile. The store reads it only after that.
    Inst->OnWake();
    Inst->OnStart();
    if (Store::Inst) Store::Inst->ReadProfile();
}

}  // namespace Tandrel
