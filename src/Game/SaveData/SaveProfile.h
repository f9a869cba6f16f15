#pragma once

#include "Game/SaveData/DataProfile.h"
#include "Game/SaveData/ProfileRecords.h"

namespace Tandrel {

/// The player's progress. Records are made when first asked for and reach the file with the next save;
/// a reference to one stays good for as long as the profile lives.
class SaveProfile : public Quorvant::SaveData::DataProfile {
public:
    static constexpr std::string_view className = "Tandrel.SaveProfile";

    SaveProfile();

    /// Saves the profile now. This is `DataProfile::SaveProfile`, whose name the class's own hides.
    bool Save() { return DataProfile::SaveProfile(); }

    SeasonData& GetSeasonData(const std::string& seasonName);
    /// A season's first sketchbook starts with its unlock already shown.
    SketchbookData& GetSketchbookData(const std::string& season, int sketchbook);
    SaveLevelData& GetLevelData(const std::string& season, int sketchbook, int level);
    SaveLevelData& GetChallengeData(const std::string& challengePath);
    SideGameProgressData& GetDrawInData(const std::string& drawInPath);
    /// A new record starts as the pencil's `initiallyUnlocked` and `free` say.
    PenData& GetPenData(LocIDs pen);
    const std::map<LocIDs, PenData>& PenLookup() const { return penLookup; }

    void Serialise(Quorvant::SaveData::ProfileArchive& archive) override;
    void ProcessPreSerialisation() override;
    void ProcessPostDeserialisation() override;

    bool hasExtractedPlayerPrefs = false;
    bool acceptedLocalNotifications = false;
    bool acceptedAnalytics = false;
    int totalDeaths = 0;
    int totalCoins = 0;
    int hintsAvailable = 0;
    int luckyTickets = 0;
    float luckyPenProgress = 0;
    float itemDrawProgress = 0;
    float earnedRewardProgress = 0;
    LocIDs currentPen;
    LocIDs currentFreePen{};

private:
    /// Takes over the progress that older installations kept in the preferences store, and shapes the
    /// record arrays after the content. False, with nothing changed, when the scene lacks that content.
    bool ConvertDataFromPlayerPrefs();
    void KeepValuesInRange();

    // The file form: stale between a load and the next save, when the lookups are the truth.
    std::vector<SeasonData> seasonData;
    std::vector<ChallengeLevelData> challengeData;
    std::vector<SideGameProgressData> drawInData;
    std::vector<PenData> penData;

    std::map<std::string, SeasonData> seasonLookup;
    std::map<std::string, ChallengeLevelData> challengeLookup;
    std::map<std::string, SideGameProgressData> drawInLookup;
    std::map<LocIDs, PenData> penLookup;
};

}  // namespace Tandrel
