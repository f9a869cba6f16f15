/*
 * Ties a rewarded advert to unlocking the current sketchbook, with the unlock done before the
 * caller's callback.
 */
#include "Screens/LevelChoice/SketchbookAdvert.h"

#include "Game/Game.h"
#include "Services/Adverts/AdManager.h"

void OfferSketchbookAdvert(Action onUnlocked) {
    using Tandrel::Game;
    // Built before the advert starts, from the sketchbook current at that moment.
    const std::string owed =
        Game::SketchbookUnlockRecord(Game::CurrentSeasonIndex(), Game::Inst->CurrentSketchbookIndex());
    AdManager::Instance->ShowRewardedAd(
        "SketchbookUnlock",
        [onUnlocked = std::move(onUnlocked)] {
            Game::Inst->ManuallyUnlockCurrentSketchbook();
            onUnlocked();
        },
        owed);
}
