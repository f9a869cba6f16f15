#include "Screens/LevelChoice/SketchbookAdvert.h"

#include "Game/Game.h"
#include "Services/Adverts/AdManager.h"

void OfferSketchbookAdvert(Action onUnlocked) {
    AdManager::Instance->ShowRewardedAd("SketchbookUnlock", [onUnlocked = std::move(onUnlocked)] {
        Tandrel::Game::Inst->ManuallyUnlockCurrentSketchbook();
        onUnlocked();
    });
}
