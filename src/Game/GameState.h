#pragma once

#include "Engine/Core/PerRun.h"
#include "Game/Game.h"

namespace Tandrel {

/// What lies behind the controller's static accessors. Only its own source files include this.
struct GameState {
    std::shared_ptr<SaveProfile> saveData;
    SaveDataState dataState = SaveDataState::Unloaded;
    std::string dataFailure;
    bool luckyTicketCollectedThisRound = false;
    std::map<LocIDs, Template<Pencil>> pencilLookup;

    int currentSeasonIndex = 0, currentSeasonStartLevel = 0;
    int totalStars = 0;
    std::vector<int> totalStarsPerSeason, totalPossibleStars;
    bool allStarsCollected = false;

    bool levelStarted = false, paused = false, isInDailyChallenge = false;
    int lastUnpauseFrame = 0, prevNormalLevel = 0, levelDeaths = 0;
    float leadLeft = 0, maxLead = 0;
};

inline PerRun<GameState> gameState;

}  // namespace Tandrel
